/*
 * Keeps the runs waiting to be posted in a vector, oldest first, and mirrors it to a JSON file
 * whenever a run is added or removed. A caller takes a post from due(), sends it, and reports back
 * by serial through remove() or failed(). Failure counts and due times live only in memory, so
 * failed() writes nothing.
 */
#include "engine/services/post_queue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace engine {

double postRetryDelay(int failures) {
    // One failure gives 5 s, seven give 320 s, and eight would give 640 s, which the cap brings to
    // 600. The loop stops once the delay reaches 600, so a long row of failures cannot overflow
    // it.
    double delay = 5;
    for (int i = 1; i < failures && delay < 600; ++i) delay *= 2;
    return std::min(delay, 600.0);
}

PostQueue::PostQueue() = default;

PostQueue::PostQueue(std::filesystem::path file) {
    store_.emplace(std::move(file),
                   PlayerFileWords{"board queue", "the runs waiting for the online board",
                                   "runs wait for the online board in memory for this run",
                                   "started an empty board queue"});
    load();
}

std::filesystem::path PostQueue::fileBeside(const std::filesystem::path& prefsFile) {
    return folderOf(prefsFile) / "board-queue.json";
}

void PostQueue::load() {
    // Every mode's replay, escaped: generously more than three at the limit.
    const auto read = store_->read(8 * kMaxPostedReplayBytes);
    if (read.status != PlayerFile::Read::Status::Ok) return;
    // Parsing without exceptions turns malformed text into a value that is not an object, so it
    // takes the keepUnusable path below.
    const nlohmann::json j = nlohmann::json::parse(read.contents, nullptr, false);
    auto posts = j.is_object() ? j.find("posts") : j.end();
    if (!j.is_object() || posts == j.end() || !posts->is_array())
        return store_->keepUnusable("it is not an object with a \"posts\" list");
    // Posts are gathered aside, so one bad entry leaves the queue empty rather than half loaded.
    std::vector<Post> loaded;
    for (const auto& p : *posts) {
        auto mode = p.is_object() ? p.find("mode") : p.end();
        auto replay = p.is_object() ? p.find("replay") : p.end();
        if (!p.is_object() || mode == p.end() || !mode->is_string() || mode->empty() ||
            replay == p.end() || !replay->is_string() ||
            replay->get_ref<const std::string&>().size() > kMaxPostedReplayBytes)
            return store_->keepUnusable("a post is not a mode and a replay of at most " +
                                        std::to_string(kMaxPostedReplayBytes) + " bytes");
        // If a mode appears twice in the file, the later entry wins, which keeps one post per
        // mode.
        std::erase_if(loaded, [&](const Post& q) { return q.mode == *mode; });
        loaded.push_back(
            {mode->get<std::string>(), replay->get<std::string>(), 0, 0, nextSerial_++});
    }
    posts_ = std::move(loaded);
}

void PostQueue::save() {
    if (!store_ || store_->inMemoryOnly()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const Post& p : posts_) list.push_back({{"mode", p.mode}, {"replay", p.replay}});
    store_->write(nlohmann::json{{"posts", std::move(list)}}.dump() + "\n");
}

bool PostQueue::add(const std::string& mode, std::string replay) {
    if (replay.size() > kMaxPostedReplayBytes) {
        logEngine("online board: the best " + mode + " run is larger than " +
                  std::to_string(kMaxPostedReplayBytes) + " bytes and is not posted");
        return false;
    }
    // dump() throws on invalid UTF-8. Trying it here keeps such a replay out of posts_, where it
    // would make every later save() throw.
    try {
        (void)nlohmann::json(replay).dump();  // the file holds it as a JSON string
    } catch (const nlohmann::json::exception&) {
        logEngine("online board: the best " + mode + " run is not UTF-8 text and is not posted");
        return false;
    }
    std::erase_if(posts_, [&](const Post& p) { return p.mode == mode; });
    // The new serial means an answer to the replaced run, still on its way, cannot remove or delay
    // this one.
    posts_.push_back({mode, std::move(replay), 0, 0, nextSerial_++});
    save();
    return true;
}

// The pointer goes into posts_, so it is good only until the next add() or remove().
const PostQueue::Post* PostQueue::due(double now) const {
    for (const Post& p : posts_)
        if (p.due <= now) return &p;
    return nullptr;
}

void PostQueue::remove(std::uint64_t serial) {
    const auto before = posts_.size();
    std::erase_if(posts_, [&](const Post& p) { return p.serial == serial; });
    if (posts_.size() != before) save();
}

void PostQueue::failed(std::uint64_t serial, double now, double atLeast) {
    for (Post& p : posts_)
        if (p.serial == serial) {
            ++p.failures;
            // A third failure waits 20 s, but with atLeast at 60 it waits 60 s.
            p.due = now + std::max(postRetryDelay(p.failures), atLeast);
        }
}

}  // namespace engine
