/*
 * Resolves the names in a clip to addresses once, in Bind, and from then on writes straight to the
 * fields. Clips that key the same field share one Channel or Switch, whose Rest is taken when the
 * first of them is bound. Select swaps the current clip and notes where each float stands; Pose
 * then blends from there and brings the fields that the new clip doesn't key back to rest. Every
 * write checks the owner first, because the addresses lie inside objects that may be gone.
 */
#include "engine/animation/Rig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Kovra::Engine {

/// The place that a track's field name leads to.
struct Rig::KeyedField {
    KeyedField(SceneObject& object, std::string_view path);

    Referable* Owner = nullptr;
    Value Field;
    // Set only for "active" and "enabled". Field then stays empty, and IsOnAtRest holds the flag
    // as it stood at binding.
    void (*SetFlag)(Referable& owner, bool isOn) = nullptr;
    bool IsOnAtRest = false;
};

namespace {

// Cuts the first step off the path: "a.b" gives "a" and leaves "b". Without a dot the whole path
// is taken, and the minimum keeps the cut within it.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

std::optional<Value> Follow(Value value, std::string_view path) {
    if (path.empty()) return value;
    const std::string_view step = TakeStep(path);
    const auto names = ChannelNames(value.Type->Kind);
    if (const auto name = std::ranges::find(names, step); name != names.end()) {
        // The position of the name picks the float, so names and channels have to be in the same
        // order.
        return ValueOf(Channels(value)[name - names.begin()]);
    }
    const std::optional<Value> field = FindField(value, step);
    return field ? Follow(*field, path) : std::nullopt;
}

/// The last key at or before `time`, or else the first.
std::size_t KeyIndexAt(const AnimationTrack& track, float time) {
    // With keys at 0, 1 and 1, time 1 gives index 2: the last of equal times wins.
    std::size_t index = 0;
    while (index + 1 < track.Keys.size() && track.Keys[index + 1].Time <= time) ++index;
    return index;
}

}  // namespace

// The first match wins: the object's "active", its own fields, then its components in order. A
// component is tried with the whole path and then, if the path starts with its type name, with the
// rest. The flag "enabled" is recognised only after such a type name.
Rig::KeyedField::KeyedField(SceneObject& object, std::string_view path) {
    if (path == "active") {
        Owner = &object;
        SetFlag = [](Referable& owner, bool isOn) {
            static_cast<SceneObject&>(owner).SetActive(isOn);
        };
        IsOnAtRest = object.IsActiveSelf();
        return;
    }
    const auto tryField = [&](Referable& owner, Value record, std::string_view fieldPath) {
        const std::optional<Value> found = Follow(record, fieldPath);
        if (found) std::tie(Owner, Field) = std::pair(&owner, *found);
        return found.has_value();
    };
    if (tryField(object, ValueOf(object), path)) return;
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        if (tryField(*component, ValueOf(*component), path)) return;
        std::string_view rest = path;
        if (TakeStep(rest) != TypeNameOf(typeid(*component))) continue;
        if (tryField(*component, ValueOf(*component), rest)) return;
        if (rest == "enabled") {
            Owner = component;
            SetFlag = [](Referable& owner, bool isOn) {
                static_cast<Component&>(owner).SetEnabled(isOn);
            };
            IsOnAtRest = component->IsEnabled();
            return;
        }
    }
    throw Error("{} has no such field", object.Path());
}

void Rig::Bind(const AnimationClip& clip) {
    // A clip that fails keeps what was bound, so that it is reported once and not every frame.
    const auto [place, isNew] = _bindings.try_emplace(&clip);
    if (!isNew) return;
    Binding& binding = place->second;

    for (const AnimationTrack& track : clip.Tracks) {
        try {
            const auto hasValue = [](const AnimationKey& key) { return key.Value != nullptr; };
            // Posing reads the first key unchecked and stops its search at the first later key, so
            // empty or unsorted tracks can't be let in. Equal times pass.
            if (track.Keys.empty() || !std::ranges::all_of(track.Keys, hasValue) ||
                !std::ranges::is_sorted(track.Keys, {}, &AnimationKey::Time)) {
                throw Error("it needs keys with values, in order of time");
            }
            const KeyedField keyed(FindTarget(track.Target), track.Field);
            if (!keyed.SetFlag && !Channels(keyed.Field).empty()) {
                BindGliding(track, keyed, binding);
            } else {
                BindJumping(track, keyed, binding);
            }
        } catch (const Error& error) {
            throw Error("track \"{}\" of \"{}\": {}", track.Field, track.Target, error.what());
        }
    }
    for (const AnimationEvent& event : clip.Events) {
        Referable* callee = FindMethodOwner(FindTarget(event.Target), event.Method);
        if (!callee) throw Error("\"{}\" has no method \"{}\"", event.Target, event.Method);
        binding.Events.emplace_back(event.Time, MethodCall{callee, event.Method, event.Argument});
    }
}

SceneObject& Rig::FindTarget(const std::string& path) const {
    const Ref<SceneObject> target = _root.Find(path);
    if (!target) throw Error("there is no object at \"{}\"", path);
    return *target;
}

void Rig::BindGliding(const AnimationTrack& track, const KeyedField& keyed, Binding& binding) {
    // A key such as {x, y} for a 3-D vector leaves z alone; one number stands for x and y.
    const Json& first = *track.Keys.front().Value;
    const std::span<float> floats = Channels(keyed.Field);
    // The first key decides for the whole track. An array of two on a field of three floats binds
    // two channels; a number on a single float binds one.
    const std::size_t given = first.is_array() ? first.size() : first.is_number() ? 2 : 4;
    const std::size_t count = std::min(given, floats.size());

    GlidingTrack bound{&track};
    for (const AnimationKey& key : track.Keys) {
        Vector4 numbers;
        if (key.Value->is_number()) {
            numbers = Vector4(key.Value->get<float>());
        } else {
            ReadContent(*key.Value, {&numbers, keyed.Field.Type});
        }
        // Each key adds exactly `count` numbers, the stride that GlidingTrack::Pose relies on.
        bound.Numbers.insert(bound.Numbers.end(), &numbers.x, &numbers.x + count);
    }
    for (float& number : floats.first(count)) {
        const Channel channel{keyed.Owner, &number, number, number};
        // If an earlier clip keyed this float, its channel is kept, and with it the Rest from
        // before any posing. Entries of a map don't move, so the pointer stays good as more are
        // added.
        bound.Channels.push_back(&_channels.try_emplace(&number, channel).first->second);
    }
    binding.Gliding.push_back(std::move(bound));
}

void Rig::BindJumping(const AnimationTrack& track, const KeyedField& keyed, Binding& binding) {
    bool isOn = keyed.IsOnAtRest;
    // For a flag the sample refers to the local isOn, so only clones of it may be kept.
    const Value sample = keyed.SetFlag ? ValueOf(isOn) : keyed.Field;
    if (!sample.Type->Clone) throw Error("a field of this kind can't be keyed");

    const Switch target{keyed.Owner, keyed.Field, sample.Type->Clone(sample.Address),
                        keyed.SetFlag};
    // Flags have no field address, but an owner has just one kind of flag here, so the owner tells
    // them apart.
    JumpingTrack bound{
        &track, &_switches.try_emplace({keyed.Owner, keyed.Field.Address}, target).first->second};
    for (const AnimationKey& key : track.Keys) {
        void* value = bound.Values.emplace_back(sample.Type->Clone(sample.Address)).get();
        ReadContent(*key.Value, {value, sample.Type});
    }
    binding.Jumping.push_back(std::move(bound));
}

void Rig::Select(const AnimationClip& clip) {
    // All that the old clip keyed is released first, and what the new one keys is taken back
    // below. Going from x and y to y alone leaves x released.
    if (_current) {
        for (const GlidingTrack& track : _current->Gliding) {
            std::ranges::copy(track.Channels, std::back_inserter(_releasedChannels));
        }
        for (const JumpingTrack& track : _current->Jumping)
            _releasedSwitches.push_back(track.Target);
    }
    // Bind may throw. With no current clip, the next Pose then only returns fields to rest instead
    // of playing the old clip on.
    _current = nullptr;
    Bind(clip);
    _current = &_bindings.at(&clip);

    for (const GlidingTrack& track : _current->Gliding) {
        for (Channel* channel : track.Channels) std::erase(_releasedChannels, channel);
    }
    for (const JumpingTrack& track : _current->Jumping) std::erase(_releasedSwitches, track.Target);
    // Starting from the present values lets a fade that is cut short go on from where it stood,
    // without a jump.
    for (auto& [address, channel] : _channels) {
        if (channel.Owner) channel.Start = *address;
    }
}

void Rig::Pose(float time, float weight) {
    for (const Channel* channel : _releasedChannels) {
        if (channel->Owner) *channel->Address = std::lerp(channel->Start, channel->Rest, weight);
    }
    if (weight >= 1) _releasedChannels.clear();
    // Switches can't blend, so they return to rest at the first Pose, whatever the weight. Each is
    // taken off the list before Set, which may run other code.
    while (!_releasedSwitches.empty()) {
        const Switch& released = *_releasedSwitches.back();
        _releasedSwitches.pop_back();
        released.Set(released.Rest.get());
    }
    if (!_current) return;

    for (const GlidingTrack& track : _current->Gliding) track.Pose(time, weight);
    for (const JumpingTrack& track : _current->Jumping) {
        track.Target->Set(track.Values[KeyIndexAt(*track.Track, time)].get());
    }
}

void Rig::FireEvents(float from, float to) const {
    if (!_current) return;
    for (const auto& [time, call] : _current->Events) {
        // The open lower end lets ranges that follow one another fire each event once.
        if (from < time && time <= to) call.Invoke();
    }
}

void Rig::GlidingTrack::Pose(float time, float weight) const {
    const std::size_t from = KeyIndexAt(*Track, time);
    // From the last key on, both indexes are the same, so `to` stays in range and there is nothing
    // left to cover.
    const std::size_t to = std::min(from + 1, Track->Keys.size() - 1);
    const AnimationKey& next = Track->Keys[to];
    const float share = ApplyEase(next.Ease, InverseLerp(Track->Keys[from].Time, next.Time, time));

    const std::size_t count = Channels.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Channel& channel = *Channels[i];
        // The channels of a track share one owner, so the others are gone too.
        if (!channel.Owner) return;
        // With two channels, key 3 and channel 1 are at index 7. A quarter of the way from 10 to
        // 20 gives 12.5; with a Rest of 2, Add makes it 14.5 and Multiply 25.
        const float start = Numbers[from * count + i];
        float number = start + (Numbers[to * count + i] - start) * share;
        if (Track->Mode == TrackMode::Add) number += channel.Rest;
        if (Track->Mode == TrackMode::Multiply) number *= channel.Rest;
        *channel.Address = weight < 1 ? std::lerp(channel.Start, number, weight) : number;
    }
}

void Rig::Switch::Set(void* value) const {
    if (!Owner) return;
    if (SetFlag) {
        // The value must be of the sample's type from BindJumping, which for a flag is bool.
        SetFlag(*Owner, *static_cast<bool*>(value));
    } else {
        Field.Type->Assign(Field.Address, value);
    }
}

}  // namespace Kovra::Engine
