#pragma once

#include <optional>
#include <string>

#include "foundation/singletons/SingletonComponent.h"

namespace Kovra {

/// The prompt that asks for a store review; its own object is the pop-up. Play never shows it.
class ReviewRequest : public SingletonComponent<ReviewRequest> {
public:
    void Describe(Fields& fields) override;

    /// The hook of the endless result's close. It asks for nothing, so it gives no routine.
    std::optional<Routine> TryRequest() { return std::nullopt; }
    bool IsManualRequest() const { return true; }
    void TryAutoRequest() {}

    /// Shows the prompt and ends when it has been closed. Run it on another object's component:
    /// this one's routines end when the prompt is hidden.
    Routine AskReviewRequest();
    /// Waits while the prompt is shown.
    Routine IsClosePopUp();
    void OnYesNoButtonClick(bool yes);
    /// Whether the last answer was yes.
    bool HasAgreed() const { return _askReviewRequest; }

    std::string GetAppStoreID() const;
    /// The store's page of the game; none without an identifier.
    std::optional<std::string> GetStoreURL() const;

protected:
    void Awake() override;

private:
    bool _askReviewRequest = false;
};

}  // namespace Kovra
