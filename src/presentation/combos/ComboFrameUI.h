#pragma once

#include <deque>

#include "board/cells/ITile.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "foundation/application/PlayerType.h"

namespace Kovra::Engine {
struct Mesh;
}

namespace Kovra {

class GameFieldUI;
class TileGroupData;

/// Draws a glowing line round each square group of a side, and a pulsing fill over it. The line
/// stands off while the group is only a preview; once the piece is put it closes in and flashes.
class ComboFrameUI : public Component {
public:
    /// The frame of one border of one group, kept for whenever that pair comes again.
    struct ComboFrameData {
        static constexpr std::string_view IlluminationTriggerName = "Illumination";

        bool Active() const { return RendererObject && RendererObject->IsActiveSelf(); }
        void SetActive(bool isActive) const;

        /// Drawn in this frame.
        bool IsUse = false;
        int GroupID = -1;
        int EdgeIndex = 0;
        /// Seconds since the group was last a preview.
        float ElapsedTile = 0;
        Ref<SceneObject> RendererObject;
        /// The flash has been played.
        bool IsFixFrameAnimation = false;
        std::shared_ptr<Engine::Mesh> Mesh;
    };

    using PointList = std::vector<Vector3>;

    void Describe(Fields& fields) override;

    /// Where the line passes a border cell, in half cells from its centre. A cell that the border
    /// passes twice has two such points, and the cell before it says which is meant.
    static Vector2 EdgeDirection(TileSquareEdgeType previous, TileSquareEdgeType shape);

    /// Null when there is none.
    ComboFrameData* GetComboFrameData(int groupID, int edgeIndex);
    ComboFrameData& AddNewComboFrameData(int groupID, int edgeIndex);

protected:
    void Start() override;
    void Update() override;

private:
    void SetUnUseComboFrameObject();
    void DisableUnUseComboFrameObject() const;
    void SetupComboFrame(const TileGroupData& group, const CellList& border, ComboFrameData& frame);
    void SetupFill(const TileGroupData& group, const ComboFrameData& frame) const;
    /// The band between the two outlines, and a square for each cell.
    void SetupInnerComboFrame(PointList& vertices, std::vector<int>& triangles,
                              const TileGroupData& group, const PointList& scaled,
                              const PointList& unscaled) const;
    void AddPolygonFromTile(PointList& vertices, std::vector<int>& triangles, ITile& cell) const;
    void GetEdgePositionList(PlayerType player, PointList& scaled, PointList& unscaled,
                             const CellList& border, float frameScale) const;
    Vector3 GetNextEdgePosition(PlayerType player, const ITile* previous, ITile& cell,
                                float frameScale) const;
    Vector2 PointOf(ITile& cell, Vector2 halfCells) const;

    PlayerType _userType = PlayerType::Unknown;
    std::shared_ptr<Template> _originaComboFrameObject;
    /// In cells.
    float _frameWidth = 0.2f;
    /// The size of the border's cells to the line: x in a preview, y afterwards.
    Vector2 _frameScale{1.2f, 1};
    float _leapTime = 0.2f;
    Curve _curve = Curve::Linear(0, 0, 1, 1);
    float _flashSpeed = 1;
    /// One period of the fill's opacity.
    Curve _flashCurve;

    Ref<GameFieldUI> _gameFieldUI;
    std::deque<ComboFrameData> _comboFrameObjectList;
    PointList _sortEdgePositionList;
    PointList _sortOriginalEdgePositionList;
};

}  // namespace Kovra
