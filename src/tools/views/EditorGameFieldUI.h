#pragma once

#include "board/view/GameFieldUI.h"
#include "tools/views/GimmickLayer.h"
#include "tools/views/SinglePlayZevirLayer.h"

/// The editors' boards: the game's own view, built on request and with overlays to paint on.
namespace Kovra::Debug::StageEditor {

/// A board that its editor builds. It scales itself to stay in view, whatever its shape.
class EditorGameFieldUI : public GameFieldUI {
public:
    void Describe(Fields& fields) override;

    /// Destroys the field's cells and the overlays; nothing for a field that was never built.
    void DebugClearField(const SinglePlayGameFieldData& gameField);

protected:
    void Start() override {}
    void LateUpdate() override;
    virtual void DestroyOverlays() {}

private:
    /// The side of the square that the board is shown in.
    float _viewSize = 500;
};

class MultiPlayGameFieldUI : public EditorGameFieldUI {
public:
    void DebugCreatePlayField(const MultiPlayStageData& stageData,
                              SinglePlayGameFieldData& gameField);
};

/// A board under the three gimmick overlays, which start hidden.
class GimmickGameFieldUI : public EditorGameFieldUI {
public:
    void Describe(Fields& fields) override;

    void ShowGimmickLayer(Kovra::GimmickLayer layer, bool show) const {
        _gimmickLayer->ActiveLayer(layer, show);
    }
    GimmickData CreateGimmickData(Kovra::GimmickLayer layer) const {
        return _gimmickLayer->CreateGimmickData(layer);
    }
    std::string GetGimmickID(Kovra::GimmickLayer layer) const {
        return _gimmickLayer->GetGimmickID(layer);
    }
    void SetGimmickID(Kovra::GimmickLayer layer, const std::string& id) const {
        _gimmickLayer->SetGimmickID(layer, id);
    }

protected:
    void DestroyOverlays() override { _gimmickLayer->DestoryLayer(); }

    Ref<GimmickLayer> _gimmickLayer;
};

class EndlessPlayGameFieldUI : public GimmickGameFieldUI {
public:
    /// The cells come with the stage's holes.
    void DebugCreatePlayField(const EndlessPlayStageData& stageData,
                              SinglePlayGameFieldData& gameField);
};

class SinglePlayGameFieldUI : public GimmickGameFieldUI {
public:
    void Describe(Fields& fields) override;

    /// The cells are plain; the overlays come with the stage's ranges and Zevirs.
    void DebugCreatePlayField(const SinglePlayStageData& stageData,
                              SinglePlayGameFieldData& gameField);

    void ShowZevirLayer(bool show) const { _zevirLayer->ActiveLayer(show); }
    std::vector<SinglePlayZevirData> CreateZevirDate() const {
        return _zevirLayer->CreateZevirData();
    }
    void SetZevirColor(const std::string& targetID, Color targetColor, Color otherColor) const {
        _zevirLayer->SetTileColor(targetID, targetColor, otherColor);
    }

protected:
    void DestroyOverlays() override;

private:
    Ref<SinglePlayZevirLayer> _zevirLayer;
};

}  // namespace Kovra::Debug::StageEditor
