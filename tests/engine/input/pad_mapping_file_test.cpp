// The pad mappings file: good lines of this platform are taken in order,
// comments and other platforms passed over, bad lines counted with the first
// named, and the number taken capped so a huge file cannot stall the start.
#include "engine/input/pad_mapping_file.h"

#include <gtest/gtest.h>

namespace {

using engine::parsePadMappings;

// A GUID of 32 digits and a comma fill the first 33 characters, so the pad's name starts at index
// 33; the tests below cut lines at these offsets.
const std::string kPond =
    "03000000aaaa0000bbbb000000000000,Pond Pad,a:b0,b:b1,dpup:h0.1,platform:Linux,";

TEST(PadMappingFile, SortsGoodOtherPlatformAndBadLines) {
    const std::string text = "# comment\n\n" + kPond + "\r\n" +
                             "03000000cccc0000dddd000000000000,Reed,a:b1,platform:Windows,\n"
                             "05000000eeee0000ffff000000000000,No Platform,a:b0\n"
                             "not a mapping\n"
                             "03000000aaaa0000bbbb00000000000,Short Guid,a:b0\n"
                             "03000000aaaa0000bbbb000000000000,,a:b0\n"
                             "03000000aaaa0000bbbb000000000000,Bare\n"
                             "03000000aaaa0000bbbb000000000000,Colonless,ab0\n"
                             "03000000aaaa0000bbbb000000000000,Bell\x07,a:b0\n";
    const auto list = parsePadMappings(text, "Linux");
    ASSERT_EQ(list.mappings.size(), 2u);
    EXPECT_EQ(list.mappings[0], kPond);
    EXPECT_EQ(list.mappings[1].substr(33, 11), "No Platform");
    EXPECT_EQ(list.otherPlatform, 1);
    EXPECT_EQ(list.badLines, 6);
    EXPECT_EQ(list.firstBadLine, 6);
    EXPECT_EQ(list.firstBadReason, "no GUID of 32 hex digits");
    const std::string said = engine::describePadMappings(list, "db.txt");
    EXPECT_EQ(said,
              "2 from db.txt; 6 bad lines skipped (the first, line 6, has no GUID of 32 hex "
              "digits)");
}

TEST(PadMappingFile, ManyLinesAreCappedAndLongLinesRefused) {
    std::string text;
    // Identical lines are not merged: each one counts towards the cap, and the last 7 go to
    // overLimit.
    for (std::size_t i = 0; i < engine::kMaxPadMappings + 7; ++i) text += kPond + "\n";
    // The name alone uses up the byte limit, so the whole line exceeds it. Coming after the cap is
    // reached, it must still count as bad and not as over the limit.
    text += kPond.substr(0, 34) + std::string(engine::kMaxPadMappingLineBytes, 'x') + ",a:b0\n";
    const auto list = parsePadMappings(text, "Linux");
    EXPECT_EQ(list.mappings.size(), engine::kMaxPadMappings);
    EXPECT_EQ(list.overLimit, 7);
    EXPECT_EQ(list.badLines, 1);
    EXPECT_NE(list.firstBadReason.find("longer than"), std::string::npos);
}

}  // namespace
