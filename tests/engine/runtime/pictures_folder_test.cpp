// The desktop's pictures folder read from its user-dirs file.
#include "engine/runtime/pictures_folder.h"

#include <gtest/gtest.h>

using engine::picturesFolderFrom;

// The second argument stands in for $HOME: "$HOME/Pictures" with "/home/ann" gives
// "/home/ann/Pictures". An absolute value is taken as it is, and the carriage return of a "\r\n"
// ending must not end up in the path.
TEST(PicturesFolder, ReadsTheDesktopsNameForIt) {
    struct Case {
        const char* text;
        const char* home;
        const char* expected;  // nullptr: none
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann", "/home/ann/Pictures"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_PICTURES_DIR=\"/data/pics\"\r\n",
         "/home/ann", "/data/pics"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_PICTURES_DIR=\"$HOME/Fotos\"\n", "/h",
         "/h/Fotos"},                                                 // last wins
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", nullptr, nullptr},  // no home
        {"XDG_PICTURES_DIR=\"Pictures\"\n", "/home/ann", nullptr},    // relative
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", "/home/ann", nullptr},  // unquoted
        {"", "/home/ann", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = picturesFolderFrom(c.text, c.home);
        if (!c.expected) {
            EXPECT_FALSE(got.has_value());
        } else {
            // Has to be fatal, since the next line dereferences the optional; it leaves the test,
            // so later cases do not run after such a failure.
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->string(), c.expected);
        }
    }
}
