/*
 * Fills the two mission pop-ups and shares the illustration of a mission. Both `Initialize`
 * methods call `Present` first, which stores the row that later steps rely on: the progress text,
 * the search for the illustration and, after a press, `Share`. Sharing writes the picture to a
 * file and passes its path to the share sheet.
 */
#include "menus/missionlist/MissionPopUps.h"

#include "engine/render/assets/Sprite.h"
#include "engine/render/assets/Texture.h"
#include "engine/services/Files.h"
#include "engine/services/share/ShareSheet.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/storage/LocalStorage.h"
#include "menus/missions/IMission.h"
#include "menus/missions/MissionIllustration.h"
#include "menus/social/ShareText.h"

namespace Kovra {
namespace {

/// The written file, or an empty path when that failed.
std::filesystem::path WriteIllustration(const std::string& resourcePath) {
    // Without a separator the search gives `npos`, and adding 1 wraps it to 0, so the whole name
    // is kept. "Illust/Sky" has its separator at 6, so the name starts at 7 and the file is
    // "Sky.png".
    const std::string bareName = resourcePath.substr(resourcePath.find_last_of("/\\") + 1);
    std::filesystem::path file = LocalStorage::GetFilePath(bareName + ".png");
    try {
        Files::Write(file, Resources::Load<Texture>(resourcePath)->EncodeToPng());
        return file;
    } catch (const Error& error) {
        Log::Warning("Sharing without the illustration: {}", error.what());
        // The empty path lets `Share` go on with the text when loading, encoding or writing throws
        // an `Error`.
        return {};
    }
}

}  // namespace

void MissionDetialUI::Describe(Fields& fields) {
    MissionCard::Describe(fields);
    fields("_missionModeType", _missionModeType);
    fields("_contentText", _contentText);
    fields("_progressText", _progressText);
    fields.Method("SelfDestroy", this, &MissionDetialUI::SelfDestroy);
}

void MissionDetialUI::Initialize(const MissionDataItem& item) {
    Present(item);
    _contentText->Value = Word(item.Params.Text);
    // This text isn't clamped as the gauge is: a value of 25 for a goal of 20 reads "25 / 20"
    // beside a full bar.
    _progressText->Value =
        "達成率 : " + CreateMission()->GetProgressString(*Main::Instance()->UserData);
}

void MissionBonusUI::Describe(Fields& fields) {
    MissionCard::Describe(fields);
    fields("_missionModeType", _missionModeType);
    fields("_bonusImage", _bonusImage);
    fields.Method("Share", this, &MissionBonusUI::Share);
}

void MissionBonusUI::Initialize(const MissionDataItem& item) {
    Present(item);
    Log::Info("MissionBonusID {0} / {1} ", Word(item.ID), Word(item.Params.Title));
    // Without an illustration the image keeps the sprite it already has.
    if (const UnlockIllustParam* illustration = FindMissionIllustration(DataItem.ID)) {
        _bonusImage->Sprite = Resources::Load<Sprite>(illustration->IllustrationPath);
    }
}

void MissionBonusUI::Share() {
    const UnlockIllustParam* illustration = FindMissionIllustration(DataItem.ID);
    // A mission without an illustration opens no share sheet at all.
    if (!illustration) return;
    ShareSheet::Get().Open(ShareText("MissionShareText"), "",
                           WriteIllustration(illustration->IllustrationPath));
}

}  // namespace Kovra
