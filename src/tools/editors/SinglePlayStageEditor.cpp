/*
 * Paints holes, pieces, gimmick tiles and zevirs on a single-player board, and tunes numbers that
 * can override the gimmick and zevir tables. The chosen tool, `fillType_`, decides what `Paint`
 * changes and which gimmick layer is shown and edited. The override numbers live in
 * `_gimmickStatusParams` and `_enemyStatusParams`, while the inputs show one record of each at a
 * time; a newly selected record must be shown before an edit is stored, or it takes over the
 * numbers of the last one. Saving puts the board into the stage, and the override numbers,
 * switches and sound paths into the twin.
 */
#include "tools/editors/SinglePlayStageEditor.h"

#include <numeric>

#include "board/cells/Tile.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/random/ArrayShuffle.h"
#include "foundation/random/RandomProvider.h"
#include "presentation/gauges/RateGaugeUI.h"

namespace Kovra::Debug::StageEditor {
namespace {

// A control can be looked up only by a name that was bound, so these constants serve both the
// lists of names below and the lookups.
constexpr const char* ClearCountInput = "GameClearOzonCount";
constexpr const char* OverCountInput = "GameOverOzonCount";
constexpr const char* GimmickOverrideToggle = "IsOverrideGimmickParam";
constexpr const char* ZevirOverrideToggle = "IsOverrideZevirParam";
constexpr const char* SoundOverrideToggle = "IsOverrideSound";
constexpr const char* GimmickChoice = "GimmickIDorTypeDropDown";

// The empty suffix makes "PlayTime" the whole name of the input; the default would look for
// "PlayTimeInput".
const NumberProperties<SinglePlayStageData> StageNumbers = {
    {"PlayTime", &SinglePlayStageData::PlayTime, ""},
    {ClearCountInput, &SinglePlayStageData::GameClearOzonCount, ""},
    {OverCountInput, &SinglePlayStageData::GameOverOzonCount, ""},
};

// `Type` has no row because it is a text chosen in a drop-down, so the functions that copy a
// record handle it beside this table.
const NumberProperties<GimmickStatusParam> GimmickNumbers = {
    {"GimmickIntervalTime", &GimmickStatusParam::Interval},
    {"GimmickSpawnCount", &GimmickStatusParam::SpawnCount},
    {"GimmickStart", &GimmickStatusParam::Start},
    {"GimmickEnd", &GimmickStatusParam::End},
    {"GimmickOptionParam1", &GimmickStatusParam::OptionParam1},
    {"GimmickOptionParam2", &GimmickStatusParam::OptionParam2},
};

// A row here makes a number bound, shown, read and copied at once. A new number needs its row and
// an input of the matching name, such as "ZevirScoreInput" for "ZevirScore".
const NumberProperties<EnemyDataParam> ZevirNumbers = {
    {"ZevirScore", &EnemyDataParam::Score},
    {"ZevirMinHP", &EnemyDataParam::MinHP},
    {"ZevirMaxHP", &EnemyDataParam::MaxHP},
    {"ZevirMinSpeed", &EnemyDataParam::MinSpeed},
    {"ZevirMaxSpeed", &EnemyDataParam::MaxSpeed},
    {"ZevirMinStunTime", &EnemyDataParam::MinStunTime},
    {"ZevirMaxStunTime", &EnemyDataParam::MaxStunTime},
    {"ZevirMinSleepTime", &EnemyDataParam::MinSleepTime},
    {"ZevirMaxSleepTime", &EnemyDataParam::MaxSleepTime},
    {"ZevirMinIdelTime", &EnemyDataParam::MinIdelTime},
    {"ZevirMaxIdelTime", &EnemyDataParam::MaxIdelTime},
    {"ZevirMinJumpTime", &EnemyDataParam::MinJumpTime},
    {"ZevirMaxJumpTime", &EnemyDataParam::MaxJumpTime},
    {"ZevirMinWaitTime", &EnemyDataParam::MinWaitTime},
    {"ZevirMaxWaitTime", &EnemyDataParam::MaxWaitTime},
    {"ZevirSleepRate", &EnemyDataParam::SleepRate},
    {"ZevirAttackRate", &EnemyDataParam::AttackRate},
    {"ZevirDiveRate", &EnemyDataParam::DiveRate},
    {"ZevirIdelRate", &EnemyDataParam::IdelRate},
    {"ZevirSurfacingRate", &EnemyDataParam::SurfacingRate},
    {"ZevirJumpRate", &EnemyDataParam::JumpRate},
    {"ZevirStunRate", &EnemyDataParam::StunRate},
    {"ZevirMoveRate", &EnemyDataParam::MoveRate},
};

/// The entries of `HoleTypes` that are not plain. Of several bits on a cell, the first here wins.
constexpr std::pair<int, TileStateFlag> HoleCodes[] = {
    {3, TileStateFlag::HoleLevel3},
    {2, TileStateFlag::HoleLevel2},
    {1, TileStateFlag::HoleLevel1},
    {-1, TileStateFlag::Empty},
};

// The reverse of `SetCell`. A cell with both `HoleLevel1` and `HoleLevel3` gives 3, and one with
// none of the flags gives 0, whether or not a piece lies on it.
int HoleTypeOf(const ITile& cell) {
    for (const auto& [code, flag] : HoleCodes) {
        if (cell.HasState(flag)) return code;
    }
    return 0;
}

// Builds the cell anew, so flags it had before are lost unless the caller passes them in. Code 2
// turns on `HoleLevel2` and the other hole flags off; 0, or an unknown code such as 7, matches no
// entry and leaves a plain cell.
void SetCell(Tile& tile, int holeType, bool hasPlayer) {
    tile.ClearState();
    tile.SetBackGroundState(true);
    for (const auto& [code, flag] : HoleCodes) tile.EnableStateFlag(flag, code == holeType);
    tile.EnableStateFlag(TileStateFlag::Player, hasPlayer);
    tile.StartAnimation();
}

/// As far as both lists reach: a twin's may be of any length.
template <class Dest, class Source, class Copy>
void CopyEach(Dest& dest, const Source& source, Copy copy) {
    // With 3 entries in `dest` and 2 in `source`, the third keeps what it had.
    for (std::size_t i = 0; i < std::min(dest.size(), source.size()); ++i) copy(dest[i], source[i]);
}

}  // namespace

const Names SinglePlayStageEditor::DROP_DOWN_FIELD_NAMES = {
    "FillTypeDropDown",          "StageFileListDropDown",   "GimmickFileListDropDown",
    "ActiveGimmickTileDropDown", "GimmickIDorTypeDropDown", "ZevirIDorTypeDropDown",
    "BGMSoundDropDown",          "FirstComboSEDropDown",    "TwoComboSEDropDown",
    "ThreeComboSEDropDown",      "FourComboSEDropDown",     "FiveComboSEDropDown",
    "OtherComboSEDropDown",      "TetriminoPutSEDropDown",  "TetriminoCancelSEDropDown",
    "TetriminoDeleteSEDropDown"};

const Names SinglePlayStageEditor::INPUT_FIELD_NAMES = WithInputsOf(
    {ClearCountInput, OverCountInput, "GimmickFillValueInput"}, GimmickNumbers, ZevirNumbers);

const Names SinglePlayStageEditor::TOGGLE_NAMES = {GimmickOverrideToggle, ZevirOverrideToggle,
                                                   SoundOverrideToggle, "IsDiveZevir"};

void SinglePlayStageEditor::Describe(Fields& fields) {
    using Self = SinglePlayStageEditor;
    BoardStageEditor::Describe(fields);
    fields("_rateGaugeUI", _rateGaugeUI);
    fields.Method("OnRandomGenerate", this, &Self::OnRandomGenerate);
    fields.Method("onFillTypeChange", this, &Self::onFillTypeChange);
    fields.Method("onGimmickIDValueChange", this, &Self::onGimmickIDValueChange);
    fields.Method("OnUpdateOverrideGimmickParamter", this, &Self::OnUpdateOverrideGimmickParamter);
    fields.Method("OnOverrideGimmickParamter", this, &Self::OnOverrideGimmickParamter);
    fields.Method("onZevirIDValueChange", this, &Self::onZevirIDValueChange);
    fields.Method("OnUpdateOverrideZevirParamter", this, &Self::OnUpdateOverrideZevirParamter);
    fields.Method("OnOverrideZevirParamter", this, &Self::OnOverrideZevirParamter);
}

Names SinglePlayStageEditor::GetInputFieldNames() const {
    return Joined(BASE_INPUT_FIELD_NAMES, INPUT_FIELD_NAMES);
}

Names SinglePlayStageEditor::GetToggleFieldNames() const {
    return Joined(BASE_TOGGLE_NAMES, TOGGLE_NAMES);
}

void SinglePlayStageEditor::InitializationUI() {
    // Both managers must exist before the drop-downs are filled below, since their IDs are the
    // options whenever the override is off.
    _gimmickDataManager.emplace();
    _enemyDataManager.emplace();
    BaseStageEditor::InitializationUI();
    UpdateGimmickIDDropDown(IsOverrideGimmickParam());
    UpdateZevirIDDropDown(IsOverrideZevirParam());
    UpdateSoundList();
}

// Painting

void SinglePlayStageEditor::Update() {
    BaseStageEditor::Update();
    UpdateGauge();
}

void SinglePlayStageEditor::UpdateGauge() const {
    // A number that is still being typed is no error here.
    const auto typed = [this](std::string_view name) {
        // An empty text takes the default 0, and one that is no whole number gives no value and
        // becomes 0 as well, so the gauge can be refreshed in the middle of typing.
        return static_cast<float>(EmptyCheckIntParse(InputNamed(name).Value(), 0).value_or(0));
    };
    _rateGaugeUI->Begin = typed(OverCountInput);
    _rateGaugeUI->End = typed(ClearCountInput);
    _rateGaugeUI->Current = static_cast<float>(GetOzonCount());
    // The board's, as saving takes it: a size that is typed counts only once a board is built.
    _rateGaugeUI->Range = static_cast<float>(_gameField.Width() * _gameField.Height());
}

// Counts the cells whose `HasHole` is false, so each hole that is painted lowers the gauge by one.
// A board that has no cells counts as 1.
int SinglePlayStageEditor::GetOzonCount() const {
    const CellList& cells = _gameField.Tiles();
    if (cells.empty()) return 1;
    return static_cast<int>(std::ranges::count(cells, false, &ITile::HasHole));
}

void SinglePlayStageEditor::Paint(const SceneObject& object) {
    using enum FillType;
    if (CurrentGimmickLayer() >= 0) {
        if (const Ref<GimmickTile> tile = object.GetComponent<GimmickTile>()) {
            // The value is written by the painting and the clearing tools alike; only the three
            // painting tools leave the tile enabled.
            tile->MoveValue = GimmickFillValue();
            tile->EnableTile = fillType_ == GimmickLayer1 || fillType_ == GimmickLayer2 ||
                               fillType_ == GimmickLayer3;
        }
    } else if (IsShowZevirLayer()) {
        const Ref<SinglePlayZevirTile> tile = object.GetComponent<SinglePlayZevirTile>();
        // Without a chosen ID there is nothing to place, and the clearing tool stops here too.
        if (!tile || ZevirIDorTypeName() == SinglePlayZevirTile::NoID) return;
        tile->EnableTile = fillType_ == Zevir;
        tile->ID = tile->EnableTile ? ZevirIDorTypeName() : SinglePlayZevirTile::NoID;
        tile->Color = {};
    } else if (const Ref<Tile> tile = object.GetComponent<Tile>()) {
        PaintCell(*tile);
    }
}

// The order matters: first the bits that the tool takes away, then those it adds, then a rebuild
// from what is left. `None` and `EmptyTile` start from a cleared cell, while the other tools build
// on what the cell already has.
void SinglePlayStageEditor::PaintCell(Tile& tile) const {
    using enum FillType;
    if (fillType_ == None || fillType_ == EmptyTile) tile.ClearState();
    if (fillType_ == EmptyTile) tile.SetStateFlag(TileStateFlag::Empty);
    if (fillType_ == ClearHole) tile.ResetStateFlag(TileStateMask::Hole);
    if (fillType_ == ClearUserPiece) tile.ResetStateFlag(TileStateFlag::Player);
    tile.SetStateFlag(ConvertFillTypeToTileStateHoleState(fillType_));
    // Only the bits that would be saved are kept, so that the cell looks as it will play.
    SetCell(tile, HoleTypeOf(tile), tile.HasPlayer());
}

TileStateFlag SinglePlayStageEditor::ConvertFillTypeToTileStateHoleState(FillType type) {
    switch (type) {
        case FillType::None:
        case FillType::ClearHole:
        case FillType::ClearUserPiece:
            return TileStateFlag::BackGound;
        case FillType::HoleLevel1:
            return TileStateFlag::HoleLevel1;
        case FillType::HoleLevel2:
            return TileStateFlag::HoleLevel2;
        case FillType::HoleLevel3:
            return TileStateFlag::HoleLevel3;
        case FillType::UserPiece:
            return TileStateFlag::Player;
        // `EmptyTile` ends up here, as `PaintCell` has already set its flag. The gimmick and zevir
        // tools don't come this far, because `Paint` sends them to their own layers.
        default:
            return TileStateFlag::None;
    }
}

void SinglePlayStageEditor::OnRandomGenerate() {
    Attempt([this] { ScatterHoles(); });
}

// Draws a number of holes strictly between the two typed counts and spreads them at random. With
// 10 and 40 the bounds are 11 and 39, and the number is 11 plus a draw from `Range(0, 28)`. Counts
// typed the wrong way round, 40 and 10, give 9 and 41.
void SinglePlayStageEditor::ScatterHoles() const {
    static constexpr int CountLimit = 1'000'000;
    const auto count = [this](std::string_view name) {
        // Keeps the `+ 1`, the `- 1` and the difference of the bounds from overflowing an `int`: a
        // typed 2147483647 counts as 1000000.
        return std::clamp(Number<int>(name), -CountLimit, CountLimit);
    };
    // The inner braces are needed: given a list, `minmax` returns copies, but given two
    // temporaries it would return references that dangle on the next line.
    const auto [fewest, most] =
        std::minmax({count(OverCountInput) + 1, count(ClearCountInput) - 1});
    // The generator draws whole numbers evenly only from a range that begins at 0.
    IRandom& random = RandomProvider::Instance()->GetThreadRandom();
    int holesLeft = fewest + random.Range(0, most - fewest);

    // It is this copy that gets shuffled, so the board's own order, which saving relies on, stays
    // as it is.
    std::vector<Ref<Tile>> order = _gameField.ActorTiles();
    ArrayShuffle(order, random);
    // The first `holesLeft` tiles of the shuffled order get a hole of a drawn level and the rest
    // become plain. More holes than tiles fill the board, and a number of 0 or below gives none.
    // Pieces are removed from all of these tiles.
    for (const Ref<Tile>& tile : order)
        SetCell(*tile, holesLeft-- > 0 ? 1 + random.Range(0, 3) : 0, false);
}

// Tools and override parameters

void SinglePlayStageEditor::onFillTypeChange() {
    // Set before the layers are refreshed, since `ChangeShowGimmickLayer` works out the current
    // layer from it.
    fillType_ = static_cast<FillType>(DropDownNamed("FillTypeDropDown").Value());
    ChangeShowGimmickLayer();
    ChangeShowZevirLayer();
}

int SinglePlayStageEditor::CurrentGimmickLayer() const {
    if (fillType_ < FillType::GimmickLayer1 || fillType_ > FillType::ClearGimmickLayer3) return -1;
    // Relies on `FillType` listing the two tools of a layer side by side: offsets 0 and 1 give
    // layer 0, 2 and 3 give layer 1, 4 and 5 give layer 2. A tool added in between would shift the
    // layers.
    return (static_cast<int>(fillType_) - static_cast<int>(FillType::GimmickLayer1)) / 2;
}

bool SinglePlayStageEditor::IsShowZevirLayer() const {
    return fillType_ == FillType::Zevir || fillType_ == FillType::ClearZevir;
}

bool SinglePlayStageEditor::IsOverrideGimmickParam() const {
    return ToggleNamed(GimmickOverrideToggle).IsOn();
}

bool SinglePlayStageEditor::IsOverrideZevirParam() const {
    return ToggleNamed(ZevirOverrideToggle).IsOn();
}

std::string SinglePlayStageEditor::GimmickIDorTypeName() const {
    // The value itself and not the caption, which has a note such as " (as loaded)" after the name
    // and would be saved with it.
    if (const std::string* loaded = LoadedChoiceOf(GimmickChoice)) return *loaded;
    return GimmickIDorTypeDropDownList().Caption();
}

void SinglePlayStageEditor::SetGimmickIDorTypeName(const std::string& name) {
    // Comes first, so that the words of the last loaded value are no longer among the options that
    // are searched below.
    ForgetLoadedChoice(GimmickChoice);
    Dropdown& list = GimmickIDorTypeDropDownList();
    if (name.empty() || std::ranges::count(list.Options, name) > 0) {
        // An empty name falls back to -1 and not to 0, which would choose the first option for a
        // gimmick that has no name.
        SetDropDownItemFromItemName(list, name, -1);
    } else {
        // Such as a gimmick of a newer copy of the game, which a save writes back as it is.
        ShowLoadedChoice(GimmickChoice, name, LoadedWords(name), 0);
    }
}

std::string SinglePlayStageEditor::ZevirIDorTypeName() const {
    return ZevirIDorTypeDropDownList().Caption();
}

void SinglePlayStageEditor::ChangeShowGimmickLayer() {
    // This is -1 for a tool of another kind, which equals no `layer`, so the loop then hides them
    // all.
    const int current = CurrentGimmickLayer();
    for (int layer = 0; layer < GimmickLayerCount; ++layer) {
        _gameFieldUI->ShowGimmickLayer(Kovra::GimmickLayer(layer), layer == current);
    }
    if (current < 0) return;
    CopyGimmickStatusParamToUI(_gimmickStatusParams[current]);
    // Without the override the drop-down lists IDs and not script names, so the `Type` that was
    // just shown gives way to the layer's own ID. Hence this comes after the record is shown.
    if (!IsOverrideGimmickParam())
        SetGimmickIDorTypeName(_gameFieldUI->GetGimmickID(Kovra::GimmickLayer(current)));
}

void SinglePlayStageEditor::UpdateGimmickIDDropDown(bool isOverride) {
    const auto& scripts = GimmickDataManager::ScriptNames;
    // A loaded name belongs to the kind of list it was shown in, script names or IDs, and must not
    // be carried over into the other.
    ForgetLoadedChoice(GimmickChoice);
    SetOptions(GimmickIDorTypeDropDownList(),
               isOverride ? Names(scripts.begin(), scripts.end()) : _gimmickDataManager->GetIDs());
}

void SinglePlayStageEditor::UpdateZevirIDDropDown(bool isOverride) const {
    SetOptions(ZevirIDorTypeDropDownList(), isOverride ? DebugStageEditorData::GetOverrideZevirIDs()
                                                       : _enemyDataManager->GetIDs());
}

void SinglePlayStageEditor::OnOverrideGimmickParamter() {
    UpdateGimmickIDDropDown(IsOverrideGimmickParam());
    // The new options leave the first one chosen, so the current layer's own choice has to be
    // shown again.
    ChangeShowGimmickLayer();
}

void SinglePlayStageEditor::onGimmickIDValueChange() {
    const int layer = CurrentGimmickLayer();
    if (layer < 0) return;
    // The drop-down has two meanings: with the override its choice is a script name, kept in the
    // layer's record for the twin; without it, an ID that is set on the layer itself.
    if (IsOverrideGimmickParam()) {
        _gimmickStatusParams[layer].Type = GimmickIDorTypeName();
    } else {
        _gameFieldUI->SetGimmickID(Kovra::GimmickLayer(layer), GimmickIDorTypeName());
    }
}

void SinglePlayStageEditor::OnUpdateOverrideGimmickParamter() {
    const int layer = CurrentGimmickLayer();
    if (layer >= 0) Attempt([&] { CopyGimmickStatusParamFromUI(_gimmickStatusParams[layer]); });
}

void SinglePlayStageEditor::CopyGimmickStatusParamFromUI(GimmickStatusParam& dest) const {
    // The numbers are stored one by one, so when one is refused, those in the rows before it are
    // already in `dest`.
    ReadNumbers(GimmickNumbers, dest);
    // Otherwise the drop-down shows a row of the table, which is no script's name.
    if (IsOverrideGimmickParam() && !GimmickIDorTypeName().empty())
        dest.Type = GimmickIDorTypeName();
}

void SinglePlayStageEditor::CopyGimmickStatusParamToUI(const GimmickStatusParam& src) {
    SetGimmickIDorTypeName(src.Type);
    ShowNumbers(GimmickNumbers, src);
}

void SinglePlayStageEditor::CopyGimmickStatusParam(GimmickStatusParam& dest,
                                                   const GimmickStatusParam& src) {
    dest.Type = src.Type;
    CopyNumbers(GimmickNumbers, dest, src);
}

// The place of the chosen option is used directly as the index into `_enemyStatusParams`, so the
// override IDs must be listed in the order of those records. Without the override no record is
// being edited, which callers see as -1.
int SinglePlayStageEditor::CurrentEditZevirParamterIndex() const {
    return IsOverrideZevirParam() ? ZevirIDorTypeDropDownList().Value() : -1;
}

void SinglePlayStageEditor::OnOverrideZevirParamter() {
    UpdateZevirIDDropDown(IsOverrideZevirParam());
    // Done before the next call, which sets colours only while the override is on. When it has
    // just been turned off, this is the last call here that touches them.
    _gameFieldUI->SetZevirColor("", Color{}, Color{});
    onZevirIDValueChange();
}

void SinglePlayStageEditor::onZevirIDValueChange() {
    constexpr Color Grey{0.2f, 0.2f, 0.2f, 1};
    const int index = CurrentEditZevirParamterIndex();
    if (index < 0) return;
    CopyZevirStatusParamToUI(_enemyStatusParams.at(index));
    _gameFieldUI->SetZevirColor(ZevirIDorTypeName(), Color{}, Grey);
}

void SinglePlayStageEditor::OnUpdateOverrideZevirParamter() {
    const int index = CurrentEditZevirParamterIndex();
    if (index >= 0) Attempt([&] { CopyZevirStatusParamFromUI(_enemyStatusParams.at(index)); });
}

void SinglePlayStageEditor::CopyZevirStatusParamFromUI(EnemyDataParam& dest) const {
    ReadNumbers(ZevirNumbers, dest);
}

void SinglePlayStageEditor::CopyZevirStatusParamToUI(const EnemyDataParam& src) const {
    ShowNumbers(ZevirNumbers, src);
}

void SinglePlayStageEditor::CopyZevirStatusParam(EnemyDataParam& dest, const EnemyDataParam& src) {
    CopyNumbers(ZevirNumbers, dest, src);
}

// The stage and its twin

void SinglePlayStageEditor::_OnCreateTile(SinglePlayStageData stage) {
    BoardStageEditor::_OnCreateTile(std::move(stage));
    ChangeShowGimmickLayer();
    ChangeShowZevirLayer();
}

SinglePlayStageData SinglePlayStageEditor::CreateStageSaveData() const {
    SinglePlayStageData stage = CreateSizedStage();
    ReadNumbers(StageNumbers, stage);

    stage.HoleTypes.clear();
    stage.PlayerTypes.clear();
    // Both lists grow in step, one entry for each cell: a cell with `HoleLevel2` and a piece adds
    // 2 to the first and 1 to the second.
    for (const ITile* cell : _gameField.Tiles()) {
        stage.HoleTypes.push_back(HoleTypeOf(*cell));
        stage.PlayerTypes.push_back(cell->HasPlayer() ? 1 : 0);
    }
    stage.ZevirData = _gameFieldUI->CreateZevirDate();
    for (int layer = 0; layer < GimmickLayerCount; ++layer) {
        GimmickData& gimmick = stage.GimmickData[layer];
        gimmick = _gameFieldUI->CreateGimmickData(Kovra::GimmickLayer(layer));
        // With the override on, each layer is saved under the shared constant followed by its own
        // number, such as 1 for the second layer. Only the saved record changes; the layer on the
        // board keeps its ID.
        if (IsOverrideGimmickParam())
            gimmick.ID = DebugStageEditorData::DEBUG_OVERRIDE_GIMMICK_ID + std::to_string(layer);
    }
    return stage;
}

void SinglePlayStageEditor::ShowStage(SinglePlayStageData stage) {
    if (stage.HoleTypes.size() == 1) stage = SinglePlayStageData::CreateDebugStageData();
    // The cells are set below by plain indexing, so the length of both lists is tested against the
    // size first, before anything on the screen changes.
    StageCheck::CheckCells("HoleTypes", stage.HoleTypes, stage.Width, stage.Height);
    StageCheck::CheckCells("PlayerTypes", stage.PlayerTypes, stage.Width, stage.Height);
    GimmickLayer::CheckLayerCount(stage.GimmickData);

    ShowNumbers(StageNumbers, stage);
    ShowSize(stage.Width, stage.Height);
    _OnCreateTile(stage);
    for (const Ref<Tile>& tile : _gameField.ActorTiles()) {
        const int i = tile->Index1D();
        SetCell(*tile, stage.HoleTypes[i], stage.PlayerTypes[i] != 0);
    }
}

DebugStageEditorData SinglePlayStageEditor::CreateDebugStageSaveData(
    std::vector<AwaitedTable>* awaited) {
    DebugStageEditorData twin = BaseStageEditor::CreateDebugStageSaveData(awaited);

    // Read again, so that a number which was refused when it was typed stops the save too.
    if (const int layer = CurrentGimmickLayer(); layer >= 0)
        CopyGimmickStatusParamFromUI(_gimmickStatusParams[layer]);
    // Like the gimmick numbers before it, this must come ahead of the copies below, which take the
    // records and not the inputs.
    if (const int index = CurrentEditZevirParamterIndex(); index >= 0)
        CopyZevirStatusParamFromUI(_enemyStatusParams.at(index));

    twin.IsOverrideGimmickParamter = IsOverrideGimmickParam();
    twin.IsOverrideEnemyParamter = IsOverrideZevirParam();
    // The records are written whether or not their override is on, and loaded likewise, so turning
    // an override off doesn't lose its numbers.
    CopyEach(twin.GimmickStatusParams, _gimmickStatusParams, CopyGimmickStatusParam);
    CopyEach(twin.EnemyStatusParams, _enemyStatusParams, CopyZevirStatusParam);

    twin.IsOverrideSound = ToggleNamed(SoundOverrideToggle).IsOn();
    // `Path` points to a member of the twin, so one loop fills them all. Loading goes through the
    // same table, which keeps both directions in step.
    for (const SoundChoice& choice : SoundChoices) twin.*choice.Path = ChosenSoundPath(choice);
    return twin;
}

void SinglePlayStageEditor::_OnLoadDebugData(const DebugStageEditorData* debugStageData) {
    // Null leaves the records, toggles and sounds as they are.
    if (!debugStageData) return;
    const DebugStageEditorData& twin = *debugStageData;
    BaseStageEditor::_OnLoadDebugData(debugStageData);

    // The records are filled before the toggles are set, so that whatever shows a record from here
    // on finds the new numbers.
    CopyEach(_gimmickStatusParams, twin.GimmickStatusParams, CopyGimmickStatusParam);
    CopyEach(_enemyStatusParams, twin.EnemyStatusParams, CopyZevirStatusParam);
    ToggleNamed(GimmickOverrideToggle).SetIsOn(twin.IsOverrideGimmickParamter);
    ToggleNamed(ZevirOverrideToggle).SetIsOn(twin.IsOverrideEnemyParamter);
    // At once, or the next edit would store the last stage's numbers over these.
    ChangeShowGimmickLayer();
    // Shows the chosen record when the twin turned the override on, and returns at once when it is
    // off.
    onZevirIDValueChange();

    ToggleNamed(SoundOverrideToggle).SetIsOn(twin.IsOverrideSound);
    for (const SoundChoice& choice : SoundChoices) ShowSoundPath(choice, twin.*choice.Path);
}

}  // namespace Kovra::Debug::StageEditor
