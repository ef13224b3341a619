// The recorder's packed event lines: what goes in comes out byte for byte,
// across many packed blocks and odd lines, and a long session's input holds a
// small part of its plain size.
#include "engine/runtime/packed_event_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PackedEventLines, EveryLineComesBackAsAppendedAcrossBlocks) {
    engine::PackedEventLines lines;
    std::string plain;
    auto add = [&](const std::string& line) {
        lines.append(line);
        plain += line;
    };
    add("0 app focuslost\n");
    add("18446744073709551615 down w\n");  // the largest frame, then a step back to 1
    add("1 up w\n");
    for (std::uint64_t frame = 2; plain.size() < 5 * engine::PackedEventLines::kBlockBytes;
         frame += 37) {
        add(std::to_string(frame) + " down upArrow\n");
        add(std::to_string(frame + 1) + " up upArrow\n");
        if (frame % 7 == 0) add(std::to_string(frame + 2) + " click \"Canvas/Pause Dialog\"\n");
        if (frame % 11 == 0) add(std::to_string(frame) + " point -1.25 3.5\n");       // same frame
        if (frame % 13 == 0) add(std::to_string(frame - 5) + " gesture swipe up\n");  // earlier
        if (frame % 17 == 0) {
            add("007 kept whole\n");  // a frame that would not read back as written
            add("99999999999999999999 too large\n");
            add("no frame\n");
            add("=5 starts like a kept line\n");
        }
    }
    add("123 last, in the open block\n");
    EXPECT_EQ(lines.size(), plain.size());
    EXPECT_EQ(lines.text(), plain);
}

TEST(PackedEventLines, HoursOfPressesHoldATenthOfTheirPlainSize) {
    engine::PackedEventLines lines;
    const char* keys[] = {"upArrow", "leftArrow", "rightArrow", "downArrow"};
    std::uint64_t frame = 14000;
    for (int hop = 0; lines.size() < 4 * 1024 * 1024; ++hop) {
        frame += 90 + (hop * 7919) % 120;  // a hop every 0.3 to 0.7 s at 300 frames a second
        const std::string key = keys[(hop * 31) % 4];
        lines.append(std::to_string(frame) + " down " + key + "\n");
        lines.append(std::to_string(frame + 1) + " up " + key + "\n");
    }
    EXPECT_LT(lines.heldBytes(), lines.size() / 10);
}

}  // namespace
