/*
 * Runs a prompt whose own active state says whether it is open. AskReviewRequest shows the object
 * and waits, and the button handler stores the answer and hides the object, which is what ends the
 * wait.
 */
#include "menus/social/ReviewRequest.h"

#include "engine/core/Fields.h"
#include "engine/services/Settings.h"

namespace Kovra {

void ReviewRequest::Describe(Fields& fields) {
    fields.Method("OnYesNoButtonClick", this, &ReviewRequest::OnYesNoButtonClick);
}

// The template is active, or this would never wake and register; it hides before any frame is
// drawn.
void ReviewRequest::Awake() {
    if (RegisterPermanent()) Object().SetActive(false);
}

Routine ReviewRequest::AskReviewRequest() {
    // Clears the last answer, so a prompt closed by anything other than the yes button reads as
    // no.
    _askReviewRequest = false;
    Object().SetActive(true);
    co_await NextFrame{};
    co_await IsClosePopUp();
}

Routine ReviewRequest::IsClosePopUp() {
    while (Object().IsActiveSelf()) co_await NextFrame{};
}

void ReviewRequest::OnYesNoButtonClick(bool yes) {
    _askReviewRequest = yes;
    Object().SetActive(false);
}

std::string ReviewRequest::GetAppStoreID() const {
    return Settings::Text("AppStoreID");
}

std::optional<std::string> ReviewRequest::GetStoreURL() const {
    const std::string id = GetAppStoreID();
    if (id.empty()) return std::nullopt;
    return Settings::Text("StoreDetailsURL") + "?id=" + id;
}

}  // namespace Kovra
