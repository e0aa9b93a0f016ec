/*
 * Runs one board cell: its state bits and buffs, and the animation triggers that show them. Awake
 * builds a table that links each state bit to a layer and its triggers, and StartAnimation puts
 * the layers into the look of the bits the cell already has. During play the put, inverse, hole
 * and combo methods test the bits first, then change them and set off the matching trigger. Upate
 * closes a frame by ticking the buffs and dropping what holds for that frame alone, so whatever
 * reads the attack level has to run before it.
 */
#include "board/cells/Tile.h"

#include <algorithm>

#include "board/cells/TileStateConverter.h"
#include "board/cells/TileStatucController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider2D.h"
#include "foundation/random/RandomProvider.h"

namespace Kovra {
namespace {

using enum TileStateFlag;
using namespace TileStateConverter;

// InitializeLinkState makes one row for each entry. A bit missing here has no row, and
// GetAnimationTriggerInfo throws when asked for it, so a new TileStateFlag belongs in this list
// too.
constexpr TileStateFlag AllFlags[] = {
    None,
    BackGound,
    HoleLevel1,
    HoleLevel2,
    HoleLevel3,
    Player,
    Enemy,
    Item,
    Empty,
    PlayerPutReady,
    EnemyPutReady,
    InSquare,
    PlayerReadyInSquare,
    EnemyReadyInSquare,
    ReadyHole,
    ForceErase,
};

// ResetAllTrigger walks this list and the next one. A trigger that an animator knows but that is
// not listed stays pending through a restart of the animations.
constexpr std::string_view PieceTriggers[] = {
    "PutPlayerTrigger",    "TakePlayerTrigger",  "PutEnemyTrigger",    "TakeEnemyTrigger",
    "WaveTrigger",         "InverseTrigger",     "PutSpPlayerTrigger", "PutSpEnemyTrigger",
    "StaySpPlayerTrigger", "StaySpEnemyTrigger",
};
constexpr std::string_view HoleTriggers[] = {
    "Spawn",    "Damage",    "SpDamage", "DirectSpawnOzonGass", "DirectSpawnOzonBlock",
    "StDamage", "Vibration",
};
// Names of animator states, not of triggers: IsPlayDamageAnimation compares them with the state
// the hole layer is in.
constexpr std::string_view DamageStates[] = {"DamageOzonBlock", "DamageOzpnHole", "DamageOzonGas",
                                             "SpDamage"};

// A special put on a cell the side already holds plays the "Stay" variant, as no tile changes
// hands there.
std::string_view AttackPutTrigger(PlayerType side, bool wasOwn) {
    if (side == PlayerType::I) return wasOwn ? "StaySpPlayerTrigger" : "PutSpPlayerTrigger";
    return wasOwn ? "StaySpEnemyTrigger" : "PutSpEnemyTrigger";
}

std::string_view DamageTrigger(AttackLevelType level) {
    if (level == AttackLevelType::Strong) return "StDamage";
    return level == AttackLevelType::Special ? "SpDamage" : "Damage";
}

struct Flash {
    std::string_view State;
    float Angle;
};

Flash FlashOf(TileSquareEdgeType edge) {
    // By TileSquareEdgeType; the shapes past the end have no flash.
    static constexpr Flash Flashes[] = {
        {"None", 0},
        {"SpawnStraight", 0},
        {"SpawnStraight", 180},
        {"SpawnStraight", 90},
        {"SpawnStraight", 270},
        {"SpawnOutCorner", 0},
        {"SpawnOutCorner", 90},
        {"SpawnOutCorner", 270},
        {"SpawnOutCorner", 180},
        {"SpawnInCorner", 0},
        {"SpawnInCorner", 90},
        {"SpawnInCorner", 270},
        {"SpawnInCorner", 180},
        {"SpawnFull", 90},
        {"SpawnFull", 0},
    };
    // The cast turns the shape into a row number, so the table has to keep the order of the enum.
    // Left is 3 and gives "SpawnStraight" at 90 degrees; UpInCornerLeftDown is 15, one past the
    // last row, and falls back to row 0, "None".
    const auto row = static_cast<size_t>(edge);
    return Flashes[row < std::size(Flashes) ? row : 0];
}

}  // namespace

Tile::Tile() {
    // The controller keeps a reference to this cell, so it cannot be handed on to another one.
    SetStatusController(std::make_unique<TileStatucController>(*this));
}

void Tile::Describe(Fields& fields) {
    ActorBehaviourCharactor::Describe(fields);
    fields("_pieceAnimator", _pieceAnimator);
    fields("_holeAnimator", _holeAnimator);
    fields("_finishComboAnimator", _finishComboAnimator);
    fields("_readyHoleAnimator", _readyHoleAnimator);
    fields("_collider", _collider);
}

void Tile::Upate(float deltaTime) {
    StatusController()->Update(deltaTime);
    // Only side I's preview bits go here; those of the other side last until a put or a finished
    // combo clears TileStateMask::Preview.
    ResetStateFlag(PlayerPutReady | PlayerReadyInSquare);
    ResetAttackLevel();
    ClearModify();
}

std::shared_ptr<ITile> Tile::CreateClone() const {
    const Ref<SceneObject> copy = Instantiate(Object());
    // The tile is a component of the copied scene object, so the pointer gets its own deleter: it
    // destroys the whole object instead of deleting the component. The captured Ref is tested
    // first, because the object may be gone before the last pointer is.
    return {copy->GetComponent<Tile>().Get(), [copy](ITile*) {
                if (copy) Destroy(copy.Get());
            }};
}

HoleLevel Tile::GetHoleLevel() const {
    for (HoleLevel level : {HoleLevel::Level1, HoleLevel::Level2, HoleLevel::Level3}) {
        if (HasState(HoleLevelToStateFlag(level))) return level;
    }
    return HoleLevel::None;
}

TileStateFlag Tile::GetNextHoleState() const {
    if (GetHoleState() == HoleLevel1) return HoleLevel2;
    return GetHoleState() == HoleLevel2 ? HoleLevel3 : None;
}

void Tile::SetHoleLevel(HoleLevel level) {
    SetStateFlag(HoleLevelToStateFlag(level));
}

bool Tile::TryHoleLevelUp() {
    // The result tells whether there was a hole, not whether it grew: a block has no next state
    // and still yields true.
    if (!HasHole()) return false;
    SetStateFlag(GetNextHoleState());
    return true;
}

bool Tile::TryHoleLevelDown() {
    if (!HasHole()) return false;
    ResetStateFlag(TileStateMask::Hole);
    // The attack level picks the animation, so this has to run in the frame of the hit, before
    // Upate resets the level.
    _holeAnimator->SetTrigger(DamageTrigger(AttackLevel()));
    return true;
}

bool Tile::TryClearReadyHole() {
    if (!HasReadyHole()) return false;
    // Taking the buff away calls the countdown off. TileStatucController drops it at the start of
    // its next Update, and so opens no hole for it.
    StatusController()->RemoveBuff(ActorStatusBuff::BuffType::ReadyHole);
    ResetStateFlag(ReadyHole);
    return true;
}

void Tile::SetTileVibration() {
    if (HasBlock()) _holeAnimator->SetTrigger("Vibration");
}

bool Tile::HasUser(PlayerType side) const {
    return HasState(UserTypeToState(side));
}

bool Tile::TrySetPutStateWithAttackLevel(PlayerType side, AttackLevelType attackLevel,
                                         ActorLevel actorLevel, bool forceAttack, bool overWrite) {
    const TileStateFlag own = UserTypeToState(side);
    const TileStateFlag opponent = InverseUserTypeToState(side);
    // Read before any bit changes, since it decides below between the "Put" and "Stay" triggers
    // and whether a normal put draws anything.
    const bool wasOwn = HasState(own);
    const bool isBlocked = HasState(opponent) && !overWrite;

    if (!isBlocked && attackLevel != AttackLevelType::Normal) {
        SetStateFlag(own);
        ResetStateFlag(opponent);
        _pieceAnimator->SetTrigger(AttackPutTrigger(side, wasOwn));
    } else if (!isBlocked && !wasOwn) {
        SetStateFlag(own);
        SetStateLinkAnimation(own, true);
    }

    // Reached by a blocked cell as well: it keeps its owner, but loses its preview and takes the
    // attack level and, if asked, ForceErase. The method returns true in either case, so the
    // result does not tell whether the tile was painted.
    ResetStateFlag(TileStateMask::Preview);
    if (forceAttack) SetStateFlag(ForceErase);
    SetAttackLevel(attackLevel, actorLevel);
    return true;
}

bool Tile::TryInversePieceTile() {
    if (!HasState(TileStateMask::Owner) || StatusController()->Status->InverseProtection()) {
        return false;
    }
    // Has to be worked out before the owner bits are cleared, as HasPlayer reads them. The square
    // bits go along with the old owner, because the group they speak of was his.
    const TileStateFlag newOwner = HasPlayer() ? Enemy : Player;
    ResetStateFlag(TileStateMask::Owner | InSquare | TileStateMask::ReadyInSquare);
    SetStateFlag(newOwner);
    _pieceAnimator->SetTrigger("InverseTrigger");
    return true;
}

void Tile::EraseInverseProtection() {
    RemoveBuff(ActorStatusBuff::BuffType::InverseProtection);
}

void Tile::FinishCombo(PlayerType side) {
    // The "Take" trigger depends on the owner bit, so this loop must come before the reset below.
    // Hole bits are left alone; mending is up to TryHoleLevelDown.
    for (TileStateFlag owner : {Player, Enemy}) {
        if (HasState(owner)) SetStateLinkAnimation(owner, false);
    }
    ResetStateFlag(TileStateMask::Owner | TileStateMask::Preview | InSquare | ForceErase);
    EraseInverseProtection();

    const Flash flash = FlashOf(GetSquareEdgeType(side));
    _finishComboAnimator->Object().LocalRotation = {0, 0, flash.Angle};
    _finishComboAnimator->Play(flash.State);
}

bool Tile::SetWave() {
    if (!HasPlayer()) return false;
    _pieceAnimator->SetTrigger("WaveTrigger");
    return true;
}

void Tile::ClearBuffs() {
    StatusController()->ClearBuffs();
}

bool Tile::HasExtraData(std::string_view key) const {
    return _extraData.HasExtraData(key);
}

bool Tile::GetExtraData(std::any& value, std::string_view key) const {
    return _extraData.GetExtraData(value, key);
}

void Tile::SetExtraData(std::string_view key, const std::any& value) {
    _extraData.SetExtraData(key, value);
}

bool Tile::DeleteExtraData(std::string_view key) {
    return _extraData.DeleteExtraData(key);
}

bool Tile::HitTest(Vector2 position, Vector2 hitRange) const {
    // The test is a box, not a circle, and its border counts; depth is dropped. With the centre at
    // (2, 3) and a range of (0.5, 0.5), the point (2.5, 3.4) hits and (2.6, 3) misses.
    const Vector2 distance = glm::abs(position - Vector2(Object().Position()));
    return distance.x <= hitRange.x && distance.y <= hitRange.y;
}

void Tile::StartAnimation() {
    const bool isGap = HasState(Empty);
    // A gap shows nothing, so its layers are switched off and the rest is skipped. For other cells
    // they are switched on before anything is played on them.
    for (const auto& layer : {_pieceAnimator, _holeAnimator, _finishComboAnimator}) {
        layer->Object().SetActive(!isGap);
    }
    if (isGap) return;

    // Triggers left over from earlier would pull the layers out of the states that are played
    // next, so they are cleared first.
    ResetAllTrigger();
    // Keeps the loops of neighbouring cells out of step.
    IRandom& random = RandomProvider::Instance()->GetThreadRandom();
    _holeAnimator->SetFloat("GasStartOffset", random.Range(0.0f, 1.0f));
    _finishComboAnimator->Play("None");
    ShowOwnerAndHole();
}

void Tile::ShowOwnerAndHole() {
    _pieceAnimator->Play(HasPlayer() ? "StayPlayer" : HasEnemy() ? "StayEnemy" : "None");
    static constexpr std::string_view HoleStates[] = {"None", "OzonHole", "OzonGas", "OzonBlock"};
    // "No hole" comes first in the table, so the shift by one relies on HoleLevel::None being -1
    // and the levels running from 0 to 2.
    _holeAnimator->Play(HoleStates[static_cast<int>(GetHoleLevel()) + 1]);
}

void Tile::ResetAllTrigger() {
    for (std::string_view trigger : PieceTriggers) _pieceAnimator->ResetTrigger(trigger);
    for (std::string_view trigger : HoleTriggers) _holeAnimator->ResetTrigger(trigger);
}

bool Tile::IsPlayDamageAnimation() const {
    return std::ranges::any_of(DamageStates, [&](std::string_view state) {
        return _holeAnimator->CurrentState().IsName(state);
    });
}

const Tile::StateAnimationTriggerInfo& Tile::GetAnimationTriggerInfo(TileStateFlag flag) const {
    const auto row = _linkState.find(flag);
    if (row == _linkState.end()) {
        // Reached for a combination such as Player | Enemy, which is 48 and has no row, and for
        // any bit before Awake has filled the table.
        throw Error("No animation is linked to cell state {}", static_cast<int>(flag));
    }
    return row->second;
}

void Tile::SetStateLinkAnimation(TileStateFlag flag, bool enable) {
    const StateAnimationTriggerInfo& link = GetAnimationTriggerInfo(flag);
    const std::string_view trigger = enable ? link.OnTriggerName : link.OffTriggerName;
    // A bit without a layer or trigger, or with a layer that is switched off, is passed over
    // quietly. The state bit itself is not touched; the callers set or clear it.
    if (link.Layer && link.Layer->IsActiveAndEnabled() && !trigger.empty()) {
        link.Layer->SetTrigger(trigger);
    }
}

// Quarter turns from a drawing that points up: left 90, down 180, right 270. Left and right
// corners share an angle, so the turn alone does not tell them apart. Up, vertical, Full and None
// need no turn and take the default.
float Tile::GetImpactRotateAngle(ImpactType type) {
    switch (type) {
        case ImpactType::StraightLeft:
        case ImpactType::DoubleStraightHorizon:
        case ImpactType::DoubleCornerLeft:
            return 90;
        case ImpactType::StraightDown:
        case ImpactType::CornerLeftDown:
        case ImpactType::CornerRightDown:
        case ImpactType::DoubleCornerDown:
            return 180;
        case ImpactType::StraightRight:
        case ImpactType::DoubleCornerRight:
            return 270;
        default:
            return 0;
    }
}

void Tile::InitializeLinkState() {
    // Each row copies the animator reference as it is now, so the animators have to be assigned
    // before this runs, and replacing one later means building the table again.
    for (TileStateFlag flag : AllFlags) _linkState[flag] = CreateLinkStateInfo(flag);
}

Tile::StateAnimationTriggerInfo Tile::CreateLinkStateInfo(TileStateFlag flag) const {
    switch (flag) {
        case Player:
            return {flag, _pieceAnimator, "PutPlayerTrigger", "TakePlayerTrigger"};
        case Enemy:
            return {flag, _pieceAnimator, "PutEnemyTrigger", "TakeEnemyTrigger"};
        case HoleLevel1:
        case HoleLevel2:
        case HoleLevel3:
            // All hole levels share one trigger and have none for going away, since
            // TryHoleLevelDown picks a damage trigger by attack level instead.
            return {flag, _holeAnimator, "Spawn", {}};
        case ReadyHole:
            return {flag, _readyHoleAnimator, "ReadyTrigger", "ReadyFinishTrigger"};
        default:
            // An empty row still counts as linked: SetStateLinkAnimation then does nothing, where
            // a missing row would throw.
            return {flag, nullptr, {}, {}};
    }
}

}  // namespace Kovra
