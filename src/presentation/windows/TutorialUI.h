#pragma once

#include "engine/core/Component.h"
#include "presentation/windows/Tutorial.h"

namespace Kovra {

/// Leafs through one picture book of a tutorial template. Showing its object opens it.
class TutorialUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Reads the template's books.
    void StartUI();
    /// Shows the current page, and the buttons that lead anywhere from it.
    void UpdateUI();
    void CountUpIndex();
    void CountDownIndex();
    void Close();

    /// Which book.
    int CurrentTutorial = 0;
    bool IsActive = false;

protected:
    void Awake() override { StartUI(); }
    void OnEnable() override;

private:
    Ref<Image> _displayImage;
    Ref<Button> _returnButton;
    Ref<Button> _nextButton;
    std::string _tutorialPath;
    /// These four are optional. The animator starts over for every page.
    Ref<Text> _heading;
    Ref<Text> _caption;
    Ref<Text> _pageNumber;
    Ref<Animator> _pageAnimator;

    int _currentIndex = 0;
    Fairo::Tutorial _tutorial;
};

}  // namespace Kovra
