#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dusk {

// A key/value table to and from XML text.
class Xml1 {
public:
    // Ordered pairs. Keys may repeat; a lookup takes the first match.
    class Items {
    public:
        using Value = std::variant<std::string, Items>;
        struct Pair;

        void Add(std::string key, Value value);
        void Add(Items subItems);
        int Count() const;

        const Value* GetValue(std::string_view key) const;
        std::string GetString1(std::string_view key) const;

        // Replaces the first value of that key, or appends a pair.
        void SetItem(std::string key, Value value);
        void SetString1(std::string key, std::string value);

        std::vector<Pair> pairs;
    };

    static std::string GetXml1(const Items& data);

    // Appends the children of the document's root. Throws when the text is empty or does not parse.
    static void SetItems(Items& items, std::string_view strXml);
};

struct Xml1::Items::Pair {
    std::string key;
    Value value;
};

}  // namespace dusk
