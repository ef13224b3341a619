#pragma once
// The event lines a recorder keeps ("1201 down w\n", in frame order), packed
// so that a day-long session holds little: lines gather in an open block of
// kBlockBytes; a full block is deflated, each line's frame written as the
// step from the line before it (steps repeat, absolute frames do not), which
// makes recorded input about twenty times smaller. Reading unpacks it all.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PackedEventLines {
  public:
    static constexpr std::size_t kBlockBytes = 64 * 1024;  // plain bytes of a packed block

    // Appends one line: a frame number, the rest, a newline.
    void append(std::string_view line);
    // The plain bytes appended so far (the size of text()).
    std::size_t size() const { return size_; }
    // The bytes held for them now: the packed blocks and the open block's room.
    std::size_t heldBytes() const;
    // Every line appended, as appended.
    std::string text() const;

  private:
    struct Block {
        std::size_t stepBytes;  // of the lines with steps, before deflating
        std::vector<unsigned char> packed;
    };
    void pack();

    std::vector<Block> blocks_;
    std::string open_;
    std::size_t size_ = 0;
};

}  // namespace engine
