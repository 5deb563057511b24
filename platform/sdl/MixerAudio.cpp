#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/core/Log.h"

namespace hs {

namespace {

constexpr int kChunkFrames = 1024;

// ALSA prints its own complaints on standard error (nine lines about a
// missing card on a machine without one) while SDL looks for a device. Its
// error handler is ALSA's to set, so it is set in the library SDL is about to
// load, if the machine has it: the lines are kept and go to the game's log
// instead, from the main thread (ALSA may speak on SDL's audio threads).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

struct AlsaLines {
    std::mutex lock;
    std::vector<std::string> lines;
    int dropped = 0;
};
AlsaLines& Alsa() {
    static AlsaLines lines;
    return lines;
}
constexpr size_t kKeptAlsaLines = 4;  // the rest are counted: a card search says the same dozens of times

void KeepAlsaLine(const char* file, int line, const char* function, int, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    char where[160];
    std::snprintf(where, sizeof where, "%s:%d:(%s) ", file ? file : "?", line, function ? function : "?");
    AlsaLines& a = Alsa();
    std::lock_guard<std::mutex> hold(a.lock);
    if (a.lines.size() < kKeptAlsaLines) a.lines.push_back(std::string("audio: ALSA: ") + where + text);
    else ++a.dropped;
}

void QuietAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    // Kept open for good: the handler must stay set while SDL has the library.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    if (void* set = dlsym(alsa, "snd_lib_error_set_handler"))
        reinterpret_cast<AlsaSetErrorHandler>(set)(&KeepAlsaLine);
}

void LogAlsaLines() {
    AlsaLines& a = Alsa();
    std::vector<std::string> lines;
    int dropped = 0;
    {
        std::lock_guard<std::mutex> hold(a.lock);
        lines.swap(a.lines);
        std::swap(dropped, a.dropped);
    }
    for (const std::string& l : lines) Log::Write(l);
    if (dropped > 0) Log::Write("audio: ALSA: " + std::to_string(dropped) + " more lines");
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string& why) {
    QuietAlsa();
    std::unique_ptr<MixerAudio> device;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (Mix_OpenAudioDevice(AudioClip::kRate, AUDIO_S16SYS, AudioClip::kChannels, kChunkFrames, nullptr, 0) !=
               0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        device.reset(new MixerAudio());
        const char* driver = SDL_GetCurrentAudioDriver();
        device->m_driver = driver ? driver : "?";
        Log::Write("audio: " + device->m_driver + ", " + std::to_string(AudioClip::kRate) + " Hz stereo");
    }
    LogAlsaLines();
    return device;
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [clip, loaded] : m_chunks) Mix_FreeChunk(loaded.chunk);
    m_chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    LogAlsaLines();
}

int MixerAudio::ChannelOf(const AudioSource& source) const {
    auto it = m_channels.find(&source);
    return it == m_channels.end() ? -1 : it->second;
}

Mix_Chunk* MixerAudio::ChunkOf(const AudioClipPtr& clip) {
    auto it = m_chunks.find(clip.get());
    if (it != m_chunks.end()) return it->second.chunk;
    const std::vector<int16_t>& samples = clip->Samples();
    if (samples.empty()) return nullptr;
    // The chunk points into the clip's samples, which it never writes.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(int16_t)));
    if (!chunk) {
        Log::Write(std::string("audio: cannot load ") + clip->Name() + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    m_chunks.emplace(clip.get(), Loaded{clip, chunk});
    return chunk;
}

void MixerAudio::Play(AudioSource& source) {
    if (!source.clip) return;
    Mix_Chunk* chunk = ChunkOf(source.clip);
    if (!chunk) return;
    int channel = ChannelOf(source);
    if (channel < 0) {
        if (!m_freeChannels.empty()) {
            channel = m_freeChannels.back();
            m_freeChannels.pop_back();
        } else {
            channel = m_channelCount++;
            if (m_channelCount > Mix_AllocateChannels(-1)) Mix_AllocateChannels(m_channelCount);
        }
        m_channels[&source] = channel;
    }
    const float v = source.volume < 0.0f ? 0.0f : (source.volume > 1.0f ? 1.0f : source.volume);
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    // A channel that plays takes the new start: the clip begins again.
    if (Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0) < 0)
        Log::Write(std::string("audio: cannot play ") + source.clip->Name() + " (" + Mix_GetError() + ")");
}

void MixerAudio::Stop(AudioSource& source) {
    if (int channel = ChannelOf(source); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudio::IsPlaying(const AudioSource& source) const {
    const int channel = ChannelOf(source);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudio::Forget(const AudioSource& source) {
    auto it = m_channels.find(&source);
    if (it == m_channels.end()) return;
    Mix_HaltChannel(it->second);
    m_freeChannels.push_back(it->second);
    m_channels.erase(it);
}

}  // namespace hs
