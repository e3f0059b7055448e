/*
 * Runs a table of SVG texts through SvgImage::IntrinsicSize and compares the size found, or the
 * lack of one, with the expected value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SvgImage.h"

namespace enginetest {
namespace {

TEST(SvgImageSize, TheRootTagsDeclaredSizeOrItsViewBox) {
    struct Case {
        const char* document;
        // Empty where the text gives no usable size.
        std::optional<eng::Vector2> size;
    };
    // Quotes of either kind, spaces around the equals sign, a px suffix and either attribute order
    // are accepted. A zero or percentage width falls back to the view box, whose last two numbers
    // are the size: " 5 5 16  9 " gives 16 by 9. Unquoted values, commas in the view box, an
    // unclosed quote and a root other than svg give nothing.
    const std::vector<Case> cases = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"><rect/></svg>)", eng::Vector2{120, 80}},
        {"<svg width='64px'\n height = '32px'>", eng::Vector2{64, 32}},
        {R"(<?xml version="1.0"?><svg height="10" width="20.5">)", eng::Vector2{20.5f, 10}},
        // A stroke width is not the image's width; the view box gives the size then.
        {R"(<svg stroke-width="3" viewBox="0 0 40 30">)", eng::Vector2{40, 30}},
        {R"(<svg width="0" height="0" viewBox=" 5 5 16  9 ">)", eng::Vector2{16, 9}},
        {R"(<svg width="100%" viewBox="0 0 48 48">)", eng::Vector2{48, 48}},
        {R"(<svg viewBox="0 0 48">)", std::nullopt},
        {R"(<svg viewBox="0,0,48,48">)", std::nullopt},
        {R"(<svg width=100 height=100>)", std::nullopt},
        {R"(<svg width="abc" height="10">)", std::nullopt},
        {"<svg width=\"10\" height=\"10", std::nullopt},
        {"<html width=\"10\" height=\"10\">", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        // Adds the document to any failure message, since all cases share the same checks.
        SCOPED_TRACE(c.document);
        const auto size = eng::SvgImage::IntrinsicSize(c.document);
        // Has to be an ASSERT: the lines below read c.size, which must hold a value whenever size
        // does.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_FLOAT_EQ(size->x, c.size->x);
            EXPECT_FLOAT_EQ(size->y, c.size->y);
        }
    }
}

}  // namespace
}  // namespace enginetest
