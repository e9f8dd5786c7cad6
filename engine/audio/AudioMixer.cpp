// The audio pass and the mixer. Mixing runs on the main thread in blocks: each block resolves the bus
// chain (volumes, VCAs, snapshots, pause), then every voice advances its timeline, fires the markers it
// passed and adds its frames with a gain ramped from the previous block, so changes never click.
#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"

namespace eng {

using namespace audio_detail;

namespace {
// Bus gains, snapshots and voice gains are worked out once per block, so this is also the length
// of a gain ramp: at 48000 Hz, 512 frames last about 10.7 ms.
constexpr size_t kBlockFrames = 512;
constexpr float kNoFilterHz = 20000.0f;
// Where a snapshot's cutoff starts at zero intensity. It lies above kNoFilterHz, so a snapshot
// that has barely begun leaves the filter off.
constexpr float kOpenHz = 22000.0f;
constexpr double kTwoPi = 6.283185307179586;
}  // namespace

namespace audio_detail {

// A global is clamped to this event's own range on every read, since events may give the same name
// different ranges: a global of 5 reads as 1 where the range is 0 to 1. Needs s.event and a valid
// index.
float System::ParameterValue(const InstanceSlot& s, int index) const {
    const AudioParameterDef& p = s.event->parameters[index];
    if (p.global) {
        auto it = globals.find(p.name);
        return p.Clamp(it == globals.end() ? p.defaultValue : it->second);
    }
    return s.parameters[index];
}

// The first parameter that drives sections picks one by its rounded distance from min: with min 1,
// a value of 2.6 gives index 2, or 1 if there are just two sections. Without such a parameter it
// is section 0; -1 means the event has none.
int System::SectionFor(const InstanceSlot& s) const {
    const auto& sections = s.event->sections;
    if (sections.empty()) return -1;
    for (size_t i = 0; i < s.event->parameters.size(); ++i) {
        const AudioParameterDef& p = s.event->parameters[i];
        if (p.drives != ParameterDrive::Section) continue;
        long pick = std::lround(ParameterValue(s, static_cast<int>(i)) - p.min);
        return static_cast<int>(std::clamp<long>(pick, 0, static_cast<long>(sections.size()) - 1));
    }
    return 0;
}

// Resets clip, volume and pitch first, so every early return leaves a silent or neutral voice. A
// programmer clip wins over the sound list and plays at unit volume and pitch. ProcessEvent calls
// this again at each loop, so a looping event may change sounds.
void System::ChooseSound(InstanceSlot& s) {
    s.clip.reset();
    s.soundVolume = 1.0f;
    s.soundPitch = 1.0f;
    if (!s.event) return;
    if (s.programmerClip) {
        s.clip = s.programmerClip;
        return;
    }
    const auto& sounds = s.event->sounds;
    if (sounds.empty()) return;
    size_t pick = 0;
    bool byParameter = false;
    for (size_t i = 0; i < s.event->parameters.size(); ++i) {
        const AudioParameterDef& p = s.event->parameters[i];
        if (p.drives != ParameterDrive::Sound) continue;
        long v = std::lround(ParameterValue(s, static_cast<int>(i)) - p.min);
        pick = static_cast<size_t>(std::clamp<long>(v, 0, static_cast<long>(sounds.size()) - 1));
        byParameter = true;
        break;
    }
    // The min keeps the index on the last sound should the product reach the count.
    if (!byParameter && sounds.size() > 1)
        pick = std::min(sounds.size() - 1, static_cast<size_t>(Random01() * static_cast<float>(sounds.size())));
    s.clip = Clip(sounds[pick].file, s.event->bank);
    s.soundVolume = sounds[pick].volume;
    s.soundPitch = sounds[pick].pitch;
}

// Covers from up to but not including to, unless inclusiveEnd is set, so back-to-back ranges fire
// a marker once: with 0 to 512 and then 512 to 1024, a marker at frame 512 belongs to the second.
// Nothing is called here; Audio::Update delivers what lands in pending.
void System::QueueMarkers(std::uint32_t index, double from, double to, bool inclusiveEnd) {
    InstanceSlot& s = slots[index];
    if (!s.event || s.event->markers.empty()) return;
    const double perMs = settings.sampleRate / 1000.0;
    for (const AudioMarkerDef& m : s.event->markers) {
        double t = m.timeMs * perMs;
        if (t < from) continue;
        // Stopping at the first marker that is too late relies on the list being sorted by time,
        // which ParseEvent sees to.
        if (t > to || (t == to && !inclusiveEnd)) break;
        // The generation goes along so that a slot reused before delivery does not receive its
        // predecessor's marker.
        pending.push_back({false, index, s.generation, m.name, m.timeMs / 1000.0});
    }
}

// One forward pass in which a child reads its parent's finished gain, pause and cutoff. A parent
// must therefore stand before its children in buses, or they would work with the previous block's
// values.
void System::ResolveBuses() {
    for (size_t b = 0; b < buses.size(); ++b) {
        BusState& bus = buses[b];
        float own = bus.mute ? 0.0f : bus.volume;
        float lowpass = 0.0f;
        bool vcaPaused = false;
        for (const VcaState& v : vcas) {
            if (std::find(v.buses.begin(), v.buses.end(), static_cast<int>(b)) == v.buses.end()) continue;
            // VCAs multiply: a bus under two of them at 0.5 each is left with 0.25.
            own *= v.mute ? 0.0f : v.volume;
            vcaPaused = vcaPaused || v.paused;
        }
        for (const InstanceSlot& s : slots) {
            if (s.generation == 0 || s.kind != SlotKind::Snapshot || s.state == AudioPlaybackState::Stopped) continue;
            if (!s.snapshot) continue;
            float k = static_cast<float>(s.intensity);
            for (const AudioSnapshotBusDef& sb : s.snapshot->buses) {
                if (sb.bus != bus.path) continue;
                // Intensity blends from no change to the full factor: volume 0.2 at intensity 0.5
                // gives 0.6. Several active snapshots on one bus multiply.
                own *= 1.0f + (sb.volume - 1.0f) * k;
                if (sb.lowpassHz > 0.0f) {
                    // The cutoff slides on a logarithmic scale, which sounds even to the ear:
                    // towards 1000 Hz, half intensity gives about 4690 Hz rather than 11500.
                    float hz = std::exp(std::log(kOpenHz) + (std::log(sb.lowpassHz) - std::log(kOpenHz)) * k);
                    // The lowest cutoff wins. Zero stands for no filter, so it must stay out of
                    // the min.
                    lowpass = lowpass > 0.0f ? std::min(lowpass, hz) : hz;
                }
            }
        }
        if (bus.parent >= 0) {
            const BusState& parent = buses[bus.parent];
            bus.gain = parent.gain * own;
            // The inherited pause goes into heldPaused and leaves the bus's own paused flag alone,
            // so resuming a parent does not resume a child that was paused by itself.
            bus.heldPaused = parent.heldPaused || bus.paused || vcaPaused;
            if (parent.lowpassHz > 0.0f)
                lowpass = lowpass > 0.0f ? std::min(lowpass, parent.lowpassHz) : parent.lowpassHz;
        } else {
            bus.gain = own;
            bus.heldPaused = bus.paused || vcaPaused;
        }
        bus.lowpassHz = lowpass >= kNoFilterHz ? 0.0f : lowpass;
    }
}

// Runs after ResolveBuses in the same block, so a change of intensity is heard from the next block
// on. Pausing a snapshot freezes its intensity but does not lift its effect.
void System::ProcessSnapshot(InstanceSlot& s, size_t frames) {
    if (s.state == AudioPlaybackState::Stopped || s.paused || !s.snapshot) return;
    if (s.state == AudioPlaybackState::Starting) s.state = AudioPlaybackState::Playing;
    const double perMs = settings.sampleRate / 1000.0;
    if (s.state == AudioPlaybackState::Playing) {
        double fadeIn = s.snapshot->fadeInMs * perMs;
        // A 100 ms fade-in at 48000 Hz is 4800 frames, so a full block adds about 0.107. A fade-in
        // of zero jumps straight to full effect.
        s.intensity = fadeIn > 0.0 ? std::min(1.0, s.intensity + frames / fadeIn) : 1.0;
        return;
    }
    // Stopping: back to no effect at the fade-out pace, from wherever the fade-in had got to.
    s.intensity = s.fadeTotal > 0.0 ? std::max(0.0, s.intensity - frames / s.fadeTotal) : 0.0;
    if (s.intensity <= 0.0) {
        // The index is taken from the address, so s has to be an element of slots and not a copy.
        std::uint32_t index = static_cast<std::uint32_t>(&s - slots.data());
        StopSlot(index, AudioStopMode::Immediate);
    }
}

// Works out one gain pair and one pitch for the block, then walks the block in stretches. A
// stretch ends at the block's end, the fade's end or the boundary of the section or sound,
// whichever comes first, and what happens at a boundary is settled between stretches.
void System::ProcessEvent(std::uint32_t index, size_t frames, bool render) {
    InstanceSlot& s = slots[index];
    if (s.state == AudioPlaybackState::Stopped || !s.event) return;
    const BusState& bus = buses[s.bus];
    // The last gains are kept as well, so the first block after a pause ramps from the level
    // before it.
    if (s.paused || bus.heldPaused) return;  // held: timeline, fade and markers wait
    if (s.state == AudioPlaybackState::Starting) s.state = AudioPlaybackState::Playing;
    const AudioEventDef& ev = *s.event;

    float gain = ev.volume * s.soundVolume * s.volume * bus.gain;
    float pitch = ev.pitch * s.soundPitch * s.pitch;
    for (size_t i = 0; i < ev.parameters.size(); ++i) {
        const AudioParameterDef& p = ev.parameters[i];
        if (p.drives == ParameterDrive::Volume)
            gain *= std::clamp(p.Evaluate(ParameterValue(s, static_cast<int>(i))), 0.0f, 10.0f);
        if (p.drives == ParameterDrive::Pitch) pitch *= p.Evaluate(ParameterValue(s, static_cast<int>(i)));
    }
    // The pitch must stay above zero: it divides the remaining frames below and is what moves the
    // timeline on.
    pitch = std::clamp(pitch, 0.01f, 16.0f);
    float left = 1.0f, right = 1.0f;
    if (ev.is3D) {
        Vec3 rel = s.position - listenerPosition;
        float distance = rel.Length();
        float att = 1.0f;
        // Full level up to minDistance, then a straight line down to silence: with 1 and 20, a
        // distance of 10.5 gives 0.5. Testing maxDistance first turns equal or reversed distances
        // into a hard step and keeps the division below away from zero.
        if (distance >= s.maxDistance) att = distance > s.minDistance ? 0.0f : 1.0f;
        else if (distance > s.minDistance) att = 1.0f - (distance - s.minDistance) / (s.maxDistance - s.minDistance);
        Vec3 rightAxis = Vec3::Cross(listenerUp, listenerForward).Normalized();
        // A source practically on top of the listener has no direction and is centred.
        float pan = distance > 1e-5f ? std::clamp(Vec3::Dot(rel, rightAxis) / distance, -1.0f, 1.0f) : 0.0f;
        // Panning only lowers the far side: a pan of 0.5 gives left 0.5 and right 1, and the
        // centre keeps both at full.
        left = att * std::min(1.0f, 1.0f - pan);
        right = att * std::min(1.0f, 1.0f + pan);
    }
    const float endLeft = gain * left, endRight = gain * right;
    // A voice's first block has nothing to ramp from, so it starts at its target and keeps the
    // attack of the sound.
    const float startLeft = s.hasLastGain ? s.lastLeft : endLeft;
    const float startRight = s.hasLastGain ? s.lastRight : endRight;
    s.lastLeft = endLeft;
    s.lastRight = endRight;
    s.hasLastGain = true;

    const double perMs = settings.sampleRate / 1000.0;
    const float lowpass = bus.lowpassHz;
    // Coefficient of a one-pole low-pass: 1000 Hz at 48000 Hz gives about 0.123. A value of 1
    // means the filter is bypassed.
    const float alpha =
        lowpass > 0.0f ? 1.0f - std::exp(static_cast<float>(-kTwoPi * lowpass / settings.sampleRate)) : 1.0f;
    double lengthFrames = LengthFrames(s);
    const float invFrames = 1.0f / static_cast<float>(frames);
    float* out = mixBuffer.data();

    size_t done = 0;
    bool ended = false;
    int guard = 0;
    // A stretch may mix zero frames when the timeline already sits on a boundary. The guard limits
    // such passes, so very short loops cannot hang the block.
    while (done < frames && !ended && ++guard < 4096) {
        bool bounded = true;
        double boundary = 0.0;
        if (s.section >= 0) boundary = ev.sections[s.section].endMs * perMs;
        else if (lengthFrames > 0.0) boundary = lengthFrames;
        else bounded = false;
        // An unbounded event that loops stays alive until it is stopped. Its timeline stands
        // still, because only bounded stretches move it.
        if (!bounded && !ev.loop) {
            // Nothing to play and nothing to wait for: a one-shot without sound ends here.
            QueueMarkers(index, s.timeline, s.timeline, true);
            StopSlot(index, AudioStopMode::Immediate);
            ended = true;
            break;
        }
        size_t k = frames - done;
        if (bounded) {
            double remaining = boundary - s.timeline;
            // Rounds up so that the stretch reaches the boundary: 100 timeline frames left at
            // pitch 1.5 take 67 output frames and land on 100.5. The extra 0.5 is carried on as
            // over.
            k = remaining > 0.0 ? std::min(k, static_cast<size_t>(std::ceil(remaining / pitch))) : 0;
        }
        if (s.state == AudioPlaybackState::Stopping)
            k = std::min(k, static_cast<size_t>(std::ceil(std::max(0.0, s.fadeLeft))));

        // Only the samples are skipped without a clip or on the null output. Timeline, markers and
        // fades below advance just the same.
        if (render && s.clip && k > 0) {
            const float* data = s.clip->samples.data();
            const size_t clipFrames = s.clip->frames();
            const bool fading = s.state == AudioPlaybackState::Stopping;
            const float fadeStep = fading ? static_cast<float>(1.0 / s.fadeTotal) : 0.0f;
            // The fade counts output frames, so pitch does not change its length. It is derived
            // afresh from fadeLeft for each stretch, which stops rounding errors from piling up.
            float fade = fading ? static_cast<float>(s.fadeLeft / s.fadeTotal) : 1.0f;
            double t = s.timeline;
            float fl = s.filterLeft, fr = s.filterRight;
            for (size_t j = 0; j < k; ++j, t += pitch) {
                size_t at = static_cast<size_t>(t);
                if (at >= clipFrames) break;  // the sound is shorter than the timeline: silence
                float frac = static_cast<float>(t - static_cast<double>(at));
                // The clip's last frame is blended with itself, so nothing past the end is read.
                size_t next = at + 1 < clipFrames ? at + 1 : at;
                float l = data[2 * at] + (data[2 * next] - data[2 * at]) * frac;
                float r = data[2 * at + 1] + (data[2 * next + 1] - data[2 * at + 1]) * frac;
                if (alpha < 1.0f) {
                    fl += alpha * (l - fl);
                    fr += alpha * (r - fr);
                    l = fl;
                    r = fr;
                }
                // The ramp spans the whole block and not this stretch, and reaches 1 on the last
                // frame, exactly where the next block picks up.
                float ramp = static_cast<float>(done + j + 1) * invFrames;
                float gl = (startLeft + (endLeft - startLeft) * ramp) * fade;
                float gr = (startRight + (endRight - startRight) * ramp) * fade;
                out[2 * (done + j)] += l * gl;
                out[2 * (done + j) + 1] += r * gr;
                fade -= fadeStep;
            }
            // The filter's memory lives in the slot; starting it from zero every block would
            // click.
            s.filterLeft = fl;
            s.filterRight = fr;
        }

        if (bounded) {
            double before = s.timeline;
            s.timeline += static_cast<double>(k) * pitch;
            // mixedFrames moves on only after all voices are done, so the position inside the
            // block is added here.
            s.mixedAt = mixedFrames + done + k;
            s.lastPitch = pitch;
            // Leaves out a marker right on the boundary; the one-shot ending below queues that
            // one.
            QueueMarkers(index, before, std::min(s.timeline, boundary), false);
        }
        done += k;
        if (s.state == AudioPlaybackState::Stopping) {
            s.fadeLeft -= static_cast<double>(k);
            if (s.fadeLeft <= 0.0) {
                StopSlot(index, AudioStopMode::Immediate);
                ended = true;
                break;
            }
        }
        if (!bounded || s.timeline < boundary) continue;

        double over = s.timeline - boundary;
        if (s.section >= 0) {
            // The section is chosen only when the current one ends, so a parameter change waits
            // until then. A different section is entered even if the event does not loop; the same
            // one repeats only if it does.
            int wanted = SectionFor(s);
            if (ev.loop || wanted != s.section) {
                s.section = wanted;
                const AudioSectionDef& sec = ev.sections[wanted];
                // The overshoot is carried over to keep time, but at most half way into the new
                // section, so a very short one is not jumped over.
                s.timeline = sec.startMs * perMs + std::min(over, (sec.endMs - sec.startMs) * perMs * 0.5);
                // The timeline lands slightly past the start, so the markers in that gap are
                // queued here or they would be lost.
                QueueMarkers(index, sec.startMs * perMs, s.timeline, false);
            } else {
                s.section = -1;  // carries on along the plain timeline after the section
            }
            continue;
        }
        if (ev.loop) {
            // The new sound may differ in length, so lengthFrames has to be read again before the
            // overshoot is checked against it.
            ChooseSound(s);
            lengthFrames = LengthFrames(s);
            s.timeline = over < lengthFrames ? over : 0.0;
            QueueMarkers(index, 0.0, s.timeline, false);
            continue;
        }
        // Inclusive, so a marker at the very end still fires, and queued ahead of the stop so the
        // game hears of it first.
        QueueMarkers(index, boundary, boundary, true);
        StopSlot(index, AudioStopMode::Immediate);
        ended = true;
    }

    if (output.kind() == AudioOutputKind::Recording) {
        float fade = s.state == AudioPlaybackState::Stopping && s.fadeTotal > 0.0
                         ? static_cast<float>(s.fadeLeft / s.fadeTotal)
                     : ended ? 0.0f
                             : 1.0f;
        AudioVoiceGain g;
        g.instance.slot_ = index;
        g.instance.generation_ = s.generation;
        g.path = s.path;
        g.left = endLeft * fade;
        g.right = endRight * fade;
        g.pitch = pitch;
        g.lowpassHz = lowpass;
        lastGains.push_back(std::move(g));
    }
}

// Splits the request into blocks, 1200 frames becoming 512, 512 and 176. Buses are resolved before
// any voice because ProcessEvent reads their results.
void System::Mix(size_t frames) {
    const bool render = output.rendersSamples();
    while (frames > 0) {
        size_t n = std::min(frames, kBlockFrames);
        ResolveBuses();
        if (render) mixBuffer.assign(n * 2, 0.0f);
        if (output.kind() == AudioOutputKind::Recording) lastGains.clear();
        // By index: a stop inside the block may queue notifications but never adds slots.
        for (std::uint32_t i = 0; i < slots.size(); ++i) {
            InstanceSlot& s = slots[i];
            if (s.generation == 0) continue;
            if (s.kind == SlotKind::Snapshot) ProcessSnapshot(s, n);
            else if (s.kind == SlotKind::Event) ProcessEvent(i, n, render);
        }
        if (render) {
            // Only the sound card needs the range limit; a recording keeps sums above 1 as they
            // were mixed.
            if (output.kind() == AudioOutputKind::Device)
                for (float& v : mixBuffer) v = std::clamp(v, -1.0f, 1.0f);
            output.Write(mixBuffer.data(), n);
        }
        mixedFrames += n;
        frames -= n;
    }
}

}  // namespace audio_detail

// The order matters: positions are updated before mixing, notifications go out after it, and slots
// are freed last so that handlers can still reach their instance. Each call into game code may
// shut audio down, hence the repeated checks of Sys().
void Audio::Update(float unscaledDt) {
    System* sys = Sys();
    if (!sys) return;
    sys->PollJobs(false);

    // Attached instances follow what they are attached to. The provider is game code and may create
    // instances, so slots are re-read by index after each call.
    for (std::uint32_t i = 0; i < sys->slots.size(); ++i) {
        if (sys->slots[i].generation == 0 || !sys->slots[i].follow) continue;
        // Copied, since the call may grow slots and move the very function that is running.
        // Position and velocity go through locals for the same reason.
        AudioPositionProvider follow = sys->slots[i].follow;
        Vec3 p = sys->slots[i].position, v = sys->slots[i].velocity;
        bool alive = follow(p, v);
        if (Sys() != sys) return;
        InstanceSlot& s = sys->slots[i];
        if (alive) {
            s.position = p;
            s.velocity = v;
        } else {
            // The instance stays where it last was and is no longer followed.
            s.follow = nullptr;
        }
    }

    sys->Mix(sys->output.FramesFor(std::isfinite(unscaledDt) ? unscaledDt : 0.0));

    // Markers and stops reach the game here, in the order they happened. What handlers cause now is
    // heard of in the next pass.
    std::vector<Notification> batch;
    // Swapping lets handlers add to pending without disturbing this loop.
    batch.swap(sys->pending);
    for (const Notification& n : batch) {
        InstanceSlot* s = sys->Find(n.slot, n.generation);
        if (!s) continue;
        if (n.stopped) {
            // Cleared before the handler runs, so a released instance can be freed at the end of
            // this same pass.
            s->stopNotificationPending = false;
            if (auto handler = s->onStopped) handler();
        } else {
            // Both handlers are copied up front because the first may move or free the slot; the
            // second runs only if the instance can still be found.
            auto plain = s->onMarker;
            auto timed = s->onTimedMarker;
            if (plain) plain(n.marker);
            if (Sys() != sys) return;
            if (timed && sys->Find(n.slot, n.generation)) timed(n.marker, n.seconds);
        }
        if (Sys() != sys) return;  // a handler shut audio down
    }

    for (std::uint32_t i = 0; i < sys->slots.size(); ++i) {
        InstanceSlot& s = sys->slots[i];
        if (s.generation == 0 || !s.released || s.state != AudioPlaybackState::Stopped || s.stopNotificationPending)
            continue;
        // Sets the generation back to 0, which marks the slot free, and drops its callbacks, user
        // data and clip references.
        s = InstanceSlot{};
        sys->freeSlots.push_back(i);
    }
}

}  // namespace eng
