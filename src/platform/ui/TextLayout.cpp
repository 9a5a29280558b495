/*
 * Lays out UTF-8 text as placed glyphs in a box. LayOutText decodes the text once, Fit breaks it
 * into lines at smaller and smaller sizes until it fits, and a last pass walks a pen along each
 * line. Widths stay in ems until a size is chosen, so the decoded characters serve every try. A
 * line is a range of indices into those characters, which must outlive it.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace dusk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kCapHeight = 0.71f;  // ems; lines are centred on their capitals
constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 0.01f;  // canvas units forgiven to rounding

struct Character {
    char32_t code;
    fonts::Glyph glyph;
};

struct Line {
    size_t begin;
    size_t end;
    float width;  // ems
};

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xE2 is 11100010, so three bytes. None
    // means ASCII; a single one marks a byte that belongs inside a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence is left in the text, to be read as the start of the
        // next character.
        if (text.empty() || std::countl_one(uint8_t(text.front())) != 1) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::vector<Character> Decode(std::string_view text, Typeface typeface) {
    std::vector<Character> characters;
    while (!text.empty()) {
        char32_t code = TakeCharacter(text);
        if (code == '\r') continue;
        if (code == '\t') code = ' ';
        // A newline keeps its code, at which TakeLine stops, but borrows the glyph of a blank.
        characters.push_back({code, fonts::Find(typeface, code == '\n' ? U' ' : code)});
    }
    return characters;
}

// The longest line from `begin`. It ends at a blank where it can; else inside the word, if `splitWords` allows.
Line TakeLine(const std::vector<Character>& text, size_t begin, float room, bool splitWords) {
    Line line{begin, begin, 0};
    Line atBlank = line;
    for (; line.end < text.size() && text[line.end].code != '\n'; ++line.end) {
        const Character& next = text[line.end];
        if (next.code == ' ') {
            // Saved before the blank is added, so the blank counts neither in the width nor in the
            // range. With room for 5 and characters 1 wide, "aaa bbb" breaks back to "aaa", of
            // width 3.
            atBlank = line;
        } else if (line.width + next.glyph.advance > room) {
            if (atBlank.end > begin) return atBlank;
            // At least one character is taken even if it is wider than the room; otherwise
            // BreakLines would not move on. Without splitting, a long word runs past the room and
            // Fit sees it as overflow.
            if (splitWords && line.end > begin) return line;
        }
        line.width += next.glyph.advance;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Character>& text, float room, bool splitWords) {
    std::vector<Line> lines;
    size_t begin = 0;
    while (true) {
        lines.push_back(TakeLine(text, begin, room, splitWords));
        begin = lines.back().end;
        // Tested after a line is added, so an empty text still has one line, as Extent needs, and
        // a final newline adds an empty one.
        if (begin == text.size()) return lines;
        // Drops the one blank or newline at which the line broke. After a break inside a word
        // there is none to drop.
        if (text[begin].code == ' ' || text[begin].code == '\n') ++begin;
    }
}

Vec2 Extent(const std::vector<Line>& lines, float lineSpacing) {
    const Line& widest = *std::ranges::max_element(lines, {}, &Line::width);
    // The first line is one em high and each further one adds the spacing: three lines at 1.2 make
    // 3.4 ems.
    return {widest.width, 1 + float(lines.size() - 1) * lineSpacing};
}

// Breaks the lines at the largest size at which they fit, and notes that size in the layout.
std::vector<Line> Fit(const std::vector<Character>& text, const TextStyle& style, Vec2 box, TextLayout& layout) {
    const float smallest = std::max(1.0f, style.size * style.shrinkTo);
    for (float size = style.size;; size = std::max(smallest, size * kShrinkStep)) {
        // Words may be split at the smallest size alone, so shrinking is tried first. A size of 40
        // that may shrink to 0.5 goes 40, 38, 36.1 and so on, and ends at exactly 20.
        const bool lastTry = size <= smallest;
        const float room = style.wrap ? (box.x + kSlack) / size : std::numeric_limits<float>::infinity();
        std::vector<Line> lines = BreakLines(text, room, lastTry);
        layout.fontSize = size;
        layout.extent = Extent(lines, style.lineSpacing) * size;
        // Allows twice the slack that the line breaking did, so a line that just filled its room
        // is not taken for overflow.
        layout.overflows = layout.extent.x > box.x + 2 * kSlack || layout.extent.y > box.y + 2 * kSlack;
        if (!layout.overflows || lastTry) return lines;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout layout;
    const std::vector<Character> characters = Decode(text, style.typeface);
    const std::vector<Line> lines = Fit(characters, style, box, layout);
    layout.lineCount = int(lines.size());

    const float size = layout.fontSize;
    const float top = box.y - (box.y - layout.extent.y) * ShareOf(style.verticalAlign);
    // The middle of the capitals lies half an em below the top, and the baseline half a capital
    // below that: 17.1 units down at size 20.
    float baseline = top - size * (1 + kCapHeight) / 2;
    for (const Line& line : lines) {
        Vec2 pen{(box.x - line.width * size) * ShareOf(style.align), baseline};
        for (size_t at = line.begin; at < line.end; ++at) {
            const auto& [code, glyph] = characters[at];
            if (code != ' ') layout.letters.push_back({glyph, pen});
            layout.lacksGlyph |= glyph.index == 0;
            pen.x += glyph.advance * size;
        }
        // Overwritten by each line, so it ends up after the last character of the last one.
        layout.end = pen;
        baseline -= size * style.lineSpacing;
    }
    return layout;
}

}  // namespace dusk
