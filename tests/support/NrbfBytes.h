#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Pieces for laying out MS-NRBF streams by hand, independently of the game's writer.
namespace dusk::NrbfBytes {

inline std::string Codes(std::initializer_list<int> codes) { return {codes.begin(), codes.end()}; }

inline std::string Int(std::int32_t value) { return Codes({value, value >> 8, value >> 16, value >> 24}); }

// Up to 127 bytes.
inline std::string Text(const std::string& text) { return Codes({static_cast<int>(text.size())}) + text; }

inline std::string String(int id, const std::string& text) { return Codes({6}) + Int(id) + Text(text); }

inline std::string Reference(int id) { return Codes({9}) + Int(id); }

inline std::string Library(int id, const std::string& name) { return Codes({12}) + Int(id) + Text(name); }

inline std::string ObjectArray(int id, int length) { return Codes({16}) + Int(id) + Int(length); }

// The head of a class record, up to its member names.
inline std::string Class(int code, int id, const std::string& name, std::initializer_list<const char*> members) {
    std::string bytes = Codes({code}) + Int(id) + Text(name) + Int(static_cast<int>(members.size()));
    for (const char* member : members) bytes += Text(member);
    return bytes;
}

inline std::string Stream(const std::string& records, int rootId = 1) {
    return Codes({0}) + Int(rootId) + Int(-1) + Int(1) + Int(0) + records + Codes({11});
}

}  // namespace dusk::NrbfBytes
