#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "UiFixture.h"

namespace {
using eng::Color;
using eng::RichText;
using eng::TextRun;

const Color kWhite = Color::white();
const Color kRed{1, 0, 0, 1};
const Color kGreenHalf{0, 1, 0, 128 / 255.0f};

TEST(RichText, NestedColourAndSizeTags) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"plain", {{"plain", kWhite, 20}}},
        {"a<color=#ff0000>b<size=40>c</size>d</color>e",
         {{"a", kWhite, 20}, {"b", kRed, 20}, {"c", kRed, 40}, {"d", kRed, 20}, {"e", kWhite, 20}}},
        // Closing the outer colour inside a size keeps the size and goes back to the base colour.
        {"<size=30>x<color=#00ff0080>y</size>z</color>",
         {{"x", kWhite, 30}, {"y", kGreenHalf, 30}, {"z", kGreenHalf, 20}}},
        // Unknown tags, malformed colours and unmatched closings stay as text; open tags run to the end.
        {"<b>n</b><color=red>r</color></size><color=#ff0000>tail",
         {{"<b>n</b><color=red>r</color></size>", kWhite, 20}, {"tail", kRed, 20}}},
        {"<color=#0000ff>你好</color>\nworld", {{"你好", {0, 0, 1, 1}, 20}, {"\nworld", kWhite, 20}}},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::Parse(c.text, kWhite, 20), c.runs) << c.text;
}

// Sizes below use the fixed-advance estimate (no drawing backend): Latin half a square, CJK a full one, lines
// 1.25 squares high.
TEST(TextLayout, WrapsBetweenWordsAndBetweenWideCharactersAndKeepsLineBreaks) {
    auto measure = eng::RenderBackend::ApproximateTextSize;
    auto runs = RichText::Parse("aaaa bbbb cc\n中文中文中文", kWhite, 10);
    auto layout = eng::TextLayout::Build(runs, 50, 1, 10, measure);
    std::vector<std::string> lines;
    for (const auto& line : layout.lines()) {
        std::string text;
        for (const auto& piece : line.pieces) text += piece.text;
        lines.push_back(text);
    }
    // "aaaa bbbb" is 45 wide; " cc" would pass 50. Six CJK characters of 10 need two lines of five and one.
    EXPECT_EQ(lines, (std::vector<std::string>{"aaaa bbbb", "cc", "中文中文中", "文"}));
    EXPECT_FLOAT_EQ(layout.height(), 4 * 12.5f);
    EXPECT_FLOAT_EQ(layout.width(), 50);
}

class TextTest : public uitest::UiFixture {};

TEST_F(TextTest, PreferredSizeFollowsMarkupWrappingAndLineSpacing) {
    auto* rt = Element("Label", &canvas->transform(), {0, 0}, {100, 50});
    auto* text = rt->gameObject().AddComponent<eng::Text>();
    text->fontSize = 20;
    text->text = "ab<size=40>cd</size>";
    // 2 x 10 + 2 x 20 wide; the line is as high as its largest piece.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 60);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 50);
    text->supportRichText = false;
    EXPECT_FLOAT_EQ(text->preferredWidth(), 20 * 10);
    text->supportRichText = true;
    text->text = "first line\nsecond";
    text->lineSpacing = 2;
    EXPECT_FLOAT_EQ(text->preferredHeight(), 25 * 2 + 25);
    // Best fit shrinks until the wrapped text fits the rectangle.
    text->text = "one two three four five six";
    text->lineSpacing = 1;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 40;
    int fitted = text->FittedFontSize();
    EXPECT_LT(fitted, 20);
    EXPECT_LE(text->Layout().height(), 50);
}

}  // namespace

namespace {

// Every line and piece of two layouts, as text, for comparing.
std::string Describe(const eng::TextLayout& layout) {
    std::string out = std::to_string(layout.width()) + "x" + std::to_string(layout.height()) + "\n";
    for (const auto& line : layout.lines()) {
        out += "line " + std::to_string(line.width) + " " + std::to_string(line.height) + " " +
               std::to_string(line.top) + ":";
        for (const auto& piece : line.pieces)
            out += " [" + piece.text + "|" + std::to_string(piece.size) + "|" + std::to_string(piece.color.r) + "|" +
                   std::to_string(piece.x) + "|" + std::to_string(piece.width) + "]";
        out += "\n";
    }
    return out;
}

// A layout laid out again over an earlier one, and runs parsed over earlier runs, reuse what the earlier text left:
// nothing of it may show. Each text is laid out after each other one (longer, shorter, more lines, fewer, other
// markup) and must come out as it does fresh.
TEST(TextLayout, ALayoutLaidOutAgainOverAnotherIsTheSameAsAFreshOne) {
    auto measure = eng::RenderBackend::ApproximateTextSize;
    const char* texts[] = {
        "aaaa bbbb cc\n中文中文中文",
        "x",
        "",
        "one two three four five six seven eight nine ten eleven",
        "a<color=#ff0000>b<size=40>c</size>d</color>e   ",
        "wide:中文中文中文中文中文中文中文中文 then words   at the end   ",
        "\n\n<size=20>tall</size>\n",
        "averyveryverylongwordthatiswiderthanthelimit and more",
    };
    const float widths[] = {50, 0, 120};
    for (float width : widths)
        for (const char* before : texts)
            for (const char* text : texts) {
                std::vector<TextRun> runs;
                eng::TextLayout reused;
                const size_t first = RichText::ParseInto(before, kWhite, 10, runs);
                reused.Rebuild(std::span(runs.data(), first), width, 1.5f, 10, measure);
                const size_t count = RichText::ParseInto(text, kWhite, 10, runs);
                ASSERT_EQ(std::vector<TextRun>(runs.begin(), runs.begin() + static_cast<long>(count)),
                          RichText::Parse(text, kWhite, 10))
                    << "'" << text << "' after '" << before << "'";
                reused.Rebuild(std::span(runs.data(), count), width, 1.5f, 10, measure);
                const auto fresh = eng::TextLayout::Build(RichText::Parse(text, kWhite, 10), width, 1.5f, 10, measure);
                EXPECT_EQ(Describe(reused), Describe(fresh))
                    << "'" << text << "' after '" << before << "' at width " << width;
            }
}

}  // namespace
