/*
 * A tutorial book is read from a template when the component wakes, and its pages are shown one at
 * a time. StartUI fills the list of books and has to run before UpdateUI, which throws when the
 * chosen book isn't there or has no pictures. The page buttons only move the index and leave it to
 * UpdateUI to bring it back into range. Close rewinds to the first page and hides the object, and
 * enabling the object shows it again.
 */
#include "presentation/windows/TutorialUI.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Json.h"
#include "engine/core/Template.h"
#include "engine/render/assets/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Kovra {
namespace {

// A book may have fewer texts than pictures: with 3 pictures and 2 headings the third page gets an
// empty heading, so that the second one doesn't stay on it.
void Write(Text* text, const std::vector<std::string>& pages, int index) {
    if (text) text->Value = index < std::ssize(pages) ? pages[index] : "";
}

}  // namespace

void Fairo::Tutorial::TutorialPage::Describe(Fields& fields) {
    fields("TutorialImages", TutorialImages);
    fields("Headings", Headings);
    fields("Captions", Captions);
}

void Fairo::Tutorial::Describe(Fields& fields) {
    fields("Tutorials", Tutorials);
}

void TutorialUI::Describe(Fields& fields) {
    fields("_displayImage", _displayImage);
    fields("_returnButton", _returnButton);
    fields("_nextButton", _nextButton);
    fields("_tutorialPath", _tutorialPath);
    fields("_heading", _heading);
    fields("_caption", _caption);
    fields("_pageNumber", _pageNumber);
    fields("_pageAnimator", _pageAnimator);
    fields("CurrentTutorial", CurrentTutorial);
    fields.Method("CountUpIndex", this, &TutorialUI::CountUpIndex);
    fields.Method("CountDownIndex", this, &TutorialUI::CountDownIndex);
    fields.Method("Close", this, &TutorialUI::Close);
}

void TutorialUI::OnEnable() {
    IsActive = true;
    UpdateUI();
}

// Takes the first component of the type Tutorial and stops there. A template without one is an
// error, as there would be nothing to leaf through.
void TutorialUI::StartUI() {
    const auto source = Resources::Load<Template>(_tutorialPath);
    for (const Json& component : source->Description().at("components")) {
        if (component.at("$type") == "Tutorial")
            return ReadContent(component, ValueOf(_tutorial), nullptr, {"$type"});
    }
    throw Error("{} has no Tutorial", _tutorialPath);
}

void TutorialUI::UpdateUI() {
    const auto& books = _tutorial.Tutorials;
    // Checked before the book is used as an index. The check for pictures also keeps the last
    // index from being -1, which would give the clamp below a reversed range.
    if (CurrentTutorial < 0 || CurrentTutorial >= std::ssize(books) ||
        books[CurrentTutorial].TutorialImages.empty()) {
        throw Error("{} has no pages for tutorial {}", _tutorialPath, CurrentTutorial);
    }
    const Fairo::Tutorial::TutorialPage& book = books[CurrentTutorial];
    const int last = static_cast<int>(book.TutorialImages.size()) - 1;
    // On the last of 3 pages a further step makes the index 3, and this sets it back to 2. It also
    // catches an index left over from a longer book.
    _currentIndex = std::clamp(_currentIndex, 0, last);

    _displayImage->Sprite = book.TutorialImages[_currentIndex];
    // A book with one picture shows neither button.
    _returnButton->Object().SetActive(_currentIndex > 0);
    _nextButton->Object().SetActive(_currentIndex < last);
    Write(_heading, book.Headings, _currentIndex);
    Write(_caption, book.Captions, _currentIndex);
    // Counted from 1 for the reader: index 0 of 3 pages reads "1 / 3".
    if (_pageNumber) _pageNumber->Value = fmt::format("{} / {}", _currentIndex + 1, last + 1);
    if (_pageAnimator) _pageAnimator->Restart("");
}

void TutorialUI::CountUpIndex() {
    ++_currentIndex;
    UpdateUI();
}

void TutorialUI::CountDownIndex() {
    --_currentIndex;
    UpdateUI();
}

void TutorialUI::Close() {
    // Otherwise the next showing would open on the page where this one was closed.
    _currentIndex = 0;
    IsActive = false;
    Object().SetActive(false);
}

}  // namespace Kovra
