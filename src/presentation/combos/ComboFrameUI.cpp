/*
 * Draws an animated outline and a flashing fill round the tile groups of one side. An update marks
 * its pooled frames as unused, claims or creates one for each valid border, and hides those left
 * unclaimed. A frame is known by its group's id and the border's index, which lets its timing
 * carry on between updates. Two shared point lists, scaled and unscaled, are filled for one border
 * at a time and feed first the line and then the fill.
 */
#include "presentation/combos/ComboFrameUI.h"

#include "board/cells/Tile.h"
#include "board/game/CurrentGame.h"
#include "board/view/GameFieldUI.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "foundation/clocks/GameTimer.h"
#include "presentation/status/PlayState.h"

namespace Kovra {

void ComboFrameUI::ComboFrameData::SetActive(bool isActive) const {
    // Touches the object only when its state would really change.
    if (RendererObject && Active() != isActive) RendererObject->SetActive(isActive);
}

void ComboFrameUI::Describe(Fields& fields) {
    fields("_userType", _userType);
    fields("_originaComboFrameObject", _originaComboFrameObject);
    fields("_frameWidth", _frameWidth);
    fields("_frameScale", _frameScale);
    fields("_leapTime", _leapTime);
    fields("_curve", _curve);
    fields("_flashSpeed", _flashSpeed);
    fields("_flashCurve", _flashCurve);
}

void ComboFrameUI::Start() {
    _gameFieldUI = PlayState::FindListed<GameFieldUI>();
    _frameWidth = std::clamp(_frameWidth, 0.0001f, 1.0f);
    // `SetupComboFrame` divides by the leap time, so it must not be 0.
    _leapTime = std::clamp(_leapTime, 0.01f, 1.0f);
}

void ComboFrameUI::Update() {
    const TileGroupList* groups =
        PlayState::Groups(_userType, PlayState::GroupType::WithReadyInSquare);
    // Leaves before the marking, so without group data the frames stay as they were.
    if (!groups) return;

    SetUnUseComboFrameObject();
    // With the frames just marked as unused, this hides them all once play is finished.
    if (PlayState::IsFinished()) return DisableUnUseComboFrameObject();
    for (const auto& group : *groups) {
        int edgeIndex = 0;
        for (const CellList& border : group->EdgeTileList) {
            // Skipped borders use up no index, so the indices of the valid ones stay consecutive.
            if (!group->IsValidEdgeList(border)) continue;
            ComboFrameData* frame = GetComboFrameData(group->ID, edgeIndex);
            SetupComboFrame(*group, border,
                            frame ? *frame : AddNewComboFrameData(group->ID, edgeIndex));
            ++edgeIndex;
        }
    }
    DisableUnUseComboFrameObject();
}

ComboFrameUI::ComboFrameData* ComboFrameUI::GetComboFrameData(int groupID, int edgeIndex) {
    for (ComboFrameData& frame : _comboFrameObjectList) {
        if (frame.GroupID == groupID && frame.EdgeIndex == edgeIndex) return &frame;
    }
    return nullptr;
}

ComboFrameUI::ComboFrameData& ComboFrameUI::AddNewComboFrameData(int groupID, int edgeIndex) {
    const Ref<SceneObject> object =
        Instantiate(_originaComboFrameObject, _gameFieldUI->PlayFieldParent());
    // Stays hidden until `SetupComboFrame` has claimed it.
    object->SetActive(false);
    // A mesh for each frame, as the fills of several borders are on screen together.
    return _comboFrameObjectList.emplace_back(ComboFrameData{.GroupID = groupID,
                                                             .EdgeIndex = edgeIndex,
                                                             .RendererObject = object,
                                                             .Mesh = std::make_shared<Mesh>()});
}

void ComboFrameUI::SetUnUseComboFrameObject() {
    for (ComboFrameData& frame : _comboFrameObjectList) frame.IsUse = false;
}

void ComboFrameUI::DisableUnUseComboFrameObject() const {
    for (const ComboFrameData& frame : _comboFrameObjectList) {
        if (!frame.IsUse) frame.SetActive(false);
    }
}

void ComboFrameUI::SetupComboFrame(const TileGroupData& group, const CellList& border,
                                   ComboFrameData& frame) {
    if (group.HasRedayInSquare) {
        // Holds the leap at its start for as long as the group has the ready square, and re-arms
        // the trigger below.
        frame.ElapsedTile = 0;
        frame.IsFixFrameAnimation = false;
    } else {
        frame.ElapsedTile += PlayState::DeltaTime();
    }
    frame.SetActive(true);
    frame.IsUse = true;

    const auto line = frame.RendererObject->GetComponent<LineRenderer>();
    if (!line || border.empty()) return;

    const float progress = frame.ElapsedTile / _leapTime;
    // The flag is set only once progress reaches 1, so the trigger fires once for each leap. With
    // a leap time of 0.5, that is after half a second.
    if (progress >= 1 && !std::exchange(frame.IsFixFrameAnimation, true)) {
        if (const auto animator = frame.RendererObject->GetComponent<Animator>()) {
            animator->SetTrigger(ComboFrameData::IlluminationTriggerName);
        }
    }
    const float frameScale = Lerp(_frameScale.x, _frameScale.y, _curve.Evaluate(Clamp01(progress)));
    // Refills the shared lists, which `SetupFill` reads below; nothing may refill them in between.
    GetEdgePositionList(_userType, _sortEdgePositionList, _sortOriginalEdgePositionList, border,
                        frameScale);
    line->Points = _sortEdgePositionList;
    line->WidthMultiplier = _frameWidth * _gameFieldUI->OneTileSize().x;
    SetupFill(group, frame);
}

void ComboFrameUI::SetupFill(const TileGroupData& group, const ComboFrameData& frame) const {
    const auto fill = frame.RendererObject->GetComponentInChildren<MeshRenderer>();
    if (!fill) return;
    // The mesh is reused, and the strip below is built on the assumption that its vertices start
    // at 0.
    frame.Mesh->Clear();
    SetupInnerComboFrame(frame.Mesh->Vertices, frame.Mesh->Triangles, group, _sortEdgePositionList,
                         _sortOriginalEdgePositionList);
    fill->Mesh = frame.Mesh;

    // Taken from the game clock and not from the frame's own time, so the fills flash in step.
    const float time = CurrentGame::Clock()->NowTime() * _flashSpeed;
    const float period = _flashCurve.EndTime();
    // Repeats the curve: at a flash time of 6.5 and a period of 2 it is read at 0.5. A curve
    // without length is read at 0.
    fill->OwnMaterial().Color.a = _flashCurve.Evaluate(period > 0 ? std::fmod(time, period) : 0);
}

// Fills the band between the scaled and unscaled outlines, then the tiles themselves. The outlines
// need equal lengths and at least one point, because of the modulo; `SetupComboFrame` turns empty
// borders away.
void ComboFrameUI::SetupInnerComboFrame(PointList& vertices, std::vector<int>& triangles,
                                        const TileGroupData& group, const PointList& scaled,
                                        const PointList& unscaled) const {
    // Goes one past the end to repeat the first pair and close the band: 4 points give 10 vertices
    // and 8 triangles.
    for (std::size_t i = 0; i <= scaled.size(); ++i) {
        vertices.push_back(scaled[i % scaled.size()]);
        vertices.push_back(unscaled[i % scaled.size()]);
    }
    for (int i = 0; i + 2 < std::ssize(vertices); ++i) {
        const int odd = i % 2;
        // Swaps two corners in even triangles, so that neighbours in the strip wind the same way:
        // 0, 2, 1 and then 1, 2, 3.
        triangles.insert(triangles.end(), {i, i + 2 - odd, i + 1 + odd});
    }
    // Only after the loop above, which would otherwise run the strip on through the tiles'
    // vertices.
    for (ITile* cell : group.TileList) AddPolygonFromTile(vertices, triangles, *cell);
}

void ComboFrameUI::AddPolygonFromTile(PointList& vertices, std::vector<int>& triangles,
                                      ITile& cell) const {
    const int first = static_cast<int>(vertices.size());
    for (const Vector2& corner : {Vector2(-1, 1), Vector2(-1, -1), Vector2(1, 1), Vector2(1, -1)}) {
        vertices.emplace_back(PointOf(cell, corner), Object().LocalPosition.z);
    }
    // Both halves wind alike. With 10 vertices before it, a tile adds 12, 11, 10 and 12, 13, 11.
    for (const int corner : {2, 1, 0, 2, 3, 1}) triangles.push_back(first + corner);
}

void ComboFrameUI::GetEdgePositionList(PlayerType player, PointList& scaled, PointList& unscaled,
                                       const CellList& border, float frameScale) const {
    scaled.clear();
    unscaled.clear();
    // The first cell has no predecessor, so an ambiguous shape there takes its default direction.
    const ITile* previous = nullptr;
    for (ITile* cell : border) {
        scaled.push_back(GetNextEdgePosition(player, previous, *cell, frameScale));
        // Same corner at full size, which lies on the cell's edge. Index for index, the two lists
        // have to match.
        unscaled.push_back(GetNextEdgePosition(player, previous, *cell, 1));
        previous = cell;
    }
}

Vector3 ComboFrameUI::GetNextEdgePosition(PlayerType player, const ITile* previous, ITile& cell,
                                          float frameScale) const {
    const auto before = previous ? previous->GetSquareEdgeType(player) : TileSquareEdgeType::None;
    // For a cell at (3, 2) of size 1, with its edge up and a scale of 0.8, the point is (3, 2.4).
    const Vector2 direction = EdgeDirection(before, cell.GetSquareEdgeType(player));
    return {PointOf(cell, direction * frameScale), Object().Position().z};
}

// Cells are square, whatever the board's shape.
Vector2 ComboFrameUI::PointOf(ITile& cell, Vector2 halfCells) const {
    // An offset of 1 reaches from the centre to the edge: with cells of size 2, (-1, 1) from (4,
    // 4) gives (3, 5).
    return Vector2(cell.AsTile()->Object().LocalPosition) +
           halfCells * (_gameFieldUI->OneTileSize().x / 2);
}

// Tells which way from a cell's centre the outline's point lies, with -1, 0 or 1 on each axis.
// Plain edges and single corners settle it alone. The other shapes offer two places in one cell,
// and the shape of the cell before on the border picks between them.
Vector2 ComboFrameUI::EdgeDirection(TileSquareEdgeType previous, TileSquareEdgeType shape) {
    using enum TileSquareEdgeType;
    const Vector2 top(0, 1), bottom(0, -1), left(-1, 0), right(1, 0);
    const auto after = [&](auto... shapes) { return ((previous == shapes) || ...); };

    switch (shape) {
        case None:
            break;
        case Up:
            return top;
        case Down:
            return bottom;
        case Left:
            return left;
        case Right:
            return right;
        case OutCornerLeftUp:
        case InCornerLeftUp:
            return left + top;
        case OutCornerLeftDown:
        case InCornerLeftDown:
            return left + bottom;
        case OutCornerRightUp:
        case InCornerRightUp:
            return right + top;
        case OutCornerRightDown:
        case InCornerRightDown:
            return right + bottom;
        // Two opposite corners: coming from `Down`, for instance, the point is at the lower right,
        // and after shapes not listed at the upper left.
        case InCornerLeftUpAndRightDown:
            return after(Down, OutCornerRightDown, DownInCornerRightUp) ? right + bottom
                                                                        : left + top;
        case InCornerLeftDownAndRightUp:
            return after(Right, OutCornerRightUp, RightInCornerLeftUp) ? right + top
                                                                       : left + bottom;
        // From here on a shape joins an edge with a corner opposite to it, and tests for one
        // predecessor. Four of the eight fall back to the edge and four to the corner, so their
        // defaults can't be merged.
        case UpInCornerLeftDown:
            return after(DownInCornerRightUp) ? top : left + bottom;
        case UpInCornerRightDown:
            return after(DownInCornerLeftUp) ? right + bottom : top;
        case DownInCornerLeftUp:
            return after(UpInCornerRightDown) ? left + top : bottom;
        case DownInCornerRightUp:
            return after(UpInCornerLeftDown) ? bottom : right + top;
        case LeftInCornerRightUp:
            return after(RightInCornerLeftDown) ? right + top : left;
        case LeftInCornerRightDown:
            return after(RightInCornerLeftUp) ? left : right + bottom;
        case RightInCornerLeftUp:
            return after(LeftInCornerRightDown) ? right : left + top;
        case RightInCornerLeftDown:
            return after(LeftInCornerRightUp) ? left + bottom : right;
    }
    // Reached for `None`, and puts the point at the cell's centre.
    return Vector2(0);
}

}  // namespace Kovra
