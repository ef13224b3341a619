/*
 * Builds music tracks from JSON and renders them to mono samples. parseMusicFile fills a track
 * through readChannel and readNotes and throws at the first bad value. Rendering walks the notes
 * of a channel, converts their boundaries from whole notes to frames, and adds one layer per
 * sounding note to a shared buffer; soft clipping comes last, after the channels are summed.
 * musicPieces and addMusicPiece must compute note boundaries in exactly the same way, since the
 * frames stored in a piece are compared with boundaries worked out again while rendering.
 */
#include "engine/sound/music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "engine/sound/layer_json.h"
#include "engine/sound/soft_clip.h"

namespace engine {

double channelLength(const MusicChannel& channel) {
    double total = 0.0;
    for (const Note& note : channel.notes) total += note.length;
    return total;
}

std::size_t musicFrames(const MusicTrack& track, int sampleRate) {
    // Written as a negated comparison so that a NaN tempo is rejected too.
    if (!(track.tempo > 0.0f) || sampleRate <= 0) return 0;
    double longest = 0.0;
    for (const MusicChannel& channel : track.channels)
        longest = std::max(longest, channelLength(channel));
    // A whole note is four beats.
    const double samplesPerWhole = 4.0 * 60.0 / track.tempo * sampleRate;
    // At tempo 120 and 44100 Hz a whole note is 88200 frames, so a longest channel of 1.5 whole
    // notes gives 132300.
    return static_cast<std::size_t>(std::llround(longest * samplesPerWhole));
}

// Gathers notes until a piece is at least maxSeconds long, then closes it at that note's end, so a
// piece can overshoot by part of a note. With maxSeconds 1, tempo 120 and 44100 Hz, quarter notes
// of 22050 frames go two to a piece.
std::vector<MusicPiece> musicPieces(const MusicTrack& track, double maxSeconds, int sampleRate) {
    std::vector<MusicPiece> pieces;
    if (!(track.tempo > 0.0f) || sampleRate <= 0) return pieces;
    const double samplesPerWhole = 4.0 * 60.0 / track.tempo * sampleRate;
    // At least one frame, so a zero or negative maxSeconds still cuts after every note that has a
    // length in frames.
    const double maxFrames = std::max(1.0, maxSeconds * sampleRate);
    for (std::size_t c = 0; c < track.channels.size(); ++c) {
        const std::vector<Note>& notes = track.channels[c].notes;
        double position = 0.0;
        MusicPiece piece{c, 0, 0, 0, 0};
        for (std::size_t n = 0; n < notes.size(); ++n) {
            // Rounds the running position, not each note's length, so rounding errors do not add
            // up and a note starts exactly where the previous one ended.
            auto start = static_cast<std::size_t>(std::llround(position * samplesPerWhole));
            position += notes[n].length;
            auto end = static_cast<std::size_t>(std::llround(position * samplesPerWhole));
            if (piece.noteEnd == piece.noteBegin) piece.firstFrame = start;
            piece.noteEnd = n + 1;
            piece.endFrame = end;
            // The channel's last note closes the piece however short it is, so no notes are left
            // over.
            if (static_cast<double>(end - piece.firstFrame) >= maxFrames || n + 1 == notes.size()) {
                pieces.push_back(piece);
                piece = {c, n + 1, n + 1, end, end};
            }
        }
    }
    return pieces;
}

// Adds to what `out` already holds, so channels can share a buffer. Threads need separate buffers
// or must take turns where pieces overlap.
void addMusicPiece(const MusicTrack& track, const MusicPiece& piece, std::span<float> out,
                   int sampleRate) {
    if (!(track.tempo > 0.0f) || sampleRate <= 0 || piece.channel >= track.channels.size()) return;
    const MusicChannel& channel = track.channels[piece.channel];
    const double samplesPerWhole = 4.0 * 60.0 / track.tempo * sampleRate;
    // A copy, because the loop rewrites its duration and frequencies for each note. The delay is
    // cleared since the note's start is passed to addLayer as an offset.
    Layer layer = channel.instrument.layer;
    layer.delay = 0.0f;
    double position = 0.0;  // in whole notes
    const std::size_t noteEnd = std::min(piece.noteEnd, channel.notes.size());
    // Starts at note 0 even for a later piece: the position has to be summed from the channel's
    // beginning to reach the same start frames as musicPieces.
    for (std::size_t n = 0; n < noteEnd; ++n) {
        const Note& note = channel.notes[n];
        auto start = static_cast<std::size_t>(std::llround(position * samplesPerWhole));
        position += note.length;
        // Rests only advance the position. A note before firstFrame must be skipped, as the
        // unsigned subtraction below would wrap around.
        if (n < piece.noteBegin || note.isRest() || start < piece.firstFrame) continue;
        auto end = static_cast<std::size_t>(std::llround(position * samplesPerWhole));
        // The gate shortens the sound but not the step to the next note: 0.5 of a 22050-frame note
        // sounds for 11025 frames.
        double frames = std::floor(static_cast<double>(end - start) * channel.instrument.gate);
        layer.duration = static_cast<float>(frames / sampleRate);
        double frequency = keyFrequency(note.key);
        layer.freqStart = static_cast<float>(frequency);
        // Twelve semitones double the frequency, so a bend of 12 ends an octave higher and -12 an
        // octave lower.
        layer.freqEnd = static_cast<float>(frequency * std::exp2(channel.instrument.bend / 12.0));
        // The span given to addLayer stops at the note's own end or the buffer's end, so a sound
        // cannot spill into the next note.
        const std::size_t localEnd = std::min(end - piece.firstFrame, out.size());
        addLayer(layer, out.first(localEnd), start - piece.firstFrame, sampleRate);
    }
}

std::vector<float> renderMusic(const MusicTrack& track, int sampleRate) {
    std::vector<float> out(musicFrames(track, sampleRate), 0.0f);
    // Each channel is one piece holding all its notes from frame 0, so offsets within the piece
    // are also frames of the track.
    for (std::size_t c = 0; c < track.channels.size(); ++c)
        addMusicPiece(track, {c, 0, track.channels[c].notes.size(), 0, out.size()}, out,
                      sampleRate);
    // Clipping has to follow the sum: channels clipped one by one could still add up to more than
    // 1.
    for (float& s : out) s = softClip(s);
    return out;
}

AudioClip renderMusicClip(std::string name, const MusicTrack& track) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.samples = renderMusic(track, kClipSampleRate);
    clip.loops = track.loop;
    return clip;
}

namespace {

using recipe::Json;

// Treats a single string as a list of one text, so both forms share the parsing loop. The pointers
// refer into `channel`, which must stay unchanged meanwhile.
std::vector<Note> readNotes(const Json& channel, std::string_view context) {
    auto it = channel.find("notes");
    if (it == channel.end()) recipe::fail(context, "missing 'notes'");
    std::vector<const Json*> texts;
    if (it->is_string()) {
        texts.push_back(&*it);
    } else if (it->is_array()) {
        for (const Json& line : *it) texts.push_back(&line);
    }
    // Reached by an empty list as well as by a value of the wrong type.
    if (texts.empty())
        recipe::fail(context, "'notes' must be note text or a list of note texts, got " +
                                  recipe::describe(*it));
    std::vector<Note> notes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Json& text = *texts[i];
        std::string where(context);
        if (it->is_array()) where += ": notes line " + std::to_string(i + 1);
        if (!text.is_string())
            recipe::fail(where, "expected note text, got " + recipe::describe(text));
        try {
            auto line = parseNoteText(text.get<std::string>());
            notes.insert(notes.end(), line.begin(), line.end());
        } catch (const std::runtime_error& e) {
            // parseNoteText knows only the note's number and text, so its message is thrown again
            // with the file, channel and line in front.
            recipe::fail(where, e.what());
        }
    }
    // Text made only of separators, such as "| |", parses without error but yields no notes.
    if (notes.empty()) recipe::fail(context, "'notes' holds no notes");
    return notes;
}

// `index` counts from 1. Errors use it until the name has been read, then the name, which is why
// the name is read before the other keys are checked.
MusicChannel readChannel(const Json& json, std::size_t index, std::string_view fileName) {
    std::string context = std::string(fileName) + ": channel " + std::to_string(index);
    recipe::requireObject(json, "a channel", context);
    MusicChannel channel;
    channel.name = recipe::readString(json, "name", "", context);
    if (!channel.name.empty())
        context = std::string(fileName) + ": channel '" + channel.name + "'";
    else
        channel.name = "channel " + std::to_string(index);
    recipe::checkKeys(json, {"name", "instrument", "notes", "repeat"}, context);

    auto instrument = json.find("instrument");
    if (instrument == json.end()) recipe::fail(context, "missing 'instrument'");
    std::string where = context + ": instrument";
    channel.instrument.layer =
        parseLayer(*instrument, LayerUse::Instrument, where, {"gate", "bend"});
    channel.instrument.gate = recipe::readNumber(*instrument, "gate", 1.0f, 0.05f, 1.0f, where);
    channel.instrument.bend = recipe::readNumber(*instrument, "bend", 0.0f, -48.0f, 48.0f, where);
    std::vector<Note> notes = readNotes(json, context);
    int repeat = 1;
    if (auto it = json.find("repeat"); it != json.end()) {
        // The range is tested on the 64-bit value before narrowing to int, so a huge number cannot
        // wrap into 1..64. Negative and fractional numbers fail the unsigned test.
        if (!it->is_number_unsigned() || it->get<std::uint64_t>() < 1 ||
            it->get<std::uint64_t>() > 64)
            recipe::fail(context,
                         "'repeat' must be a whole number 1..64, got " + recipe::describe(*it));
        repeat = it->get<int>();
    }
    // Repeats are stored as real copies: 4 notes with repeat 3 become 12, so rendering needs no
    // notion of repeats.
    for (int i = 0; i < repeat; ++i)
        channel.notes.insert(channel.notes.end(), notes.begin(), notes.end());
    return channel;
}

}  // namespace

MusicTrack parseMusicFile(const Json& json, std::string_view fileName) {
    recipe::requireObject(json, "the file", fileName);
    recipe::checkKeys(json, {"tempo", "loop", "channels"}, fileName);
    MusicTrack track;
    track.tempo = recipe::requireNumber(json, "tempo", 20.0f, 400.0f, fileName);
    track.loop = recipe::readBool(json, "loop", true, fileName);
    auto channels = json.find("channels");
    if (channels == json.end() || !channels->is_array() || channels->empty())
        recipe::fail(fileName,
                     "'channels' must be a non-empty list, got " +
                         (channels == json.end() ? "nothing" : recipe::describe(*channels)));
    for (std::size_t i = 0; i < channels->size(); ++i)
        track.channels.push_back(readChannel((*channels)[i], i + 1, fileName));

    // Channels of different lengths drift apart on every loop: almost always a missing
    // or extra note, so say which channel and by how much.
    const MusicChannel& first = track.channels.front();
    for (const MusicChannel& channel : track.channels) {
        double a = channelLength(first), b = channelLength(channel);
        // Lengths are sums of doubles, and fractions such as 1/3 are inexact, so equal channels
        // may differ by a tiny amount that must be tolerated.
        if (std::fabs(a - b) > 1e-9) {
            std::ostringstream message;
            message << "channel '" << channel.name << "' lasts " << b << " whole notes but '"
                    << first.name << "' lasts " << a;
            recipe::fail(fileName, message.str());
        }
    }
    return track;
}

}  // namespace engine
