#pragma once

#include "engine/core/Component.h"

namespace Kovra::Fairo {

/// The picture books of a tutorial template.
class Tutorial : public Component {
public:
    /// One book.
    struct TutorialPage {
        std::vector<std::shared_ptr<Sprite>> TutorialImages;
        /// The words that go with each picture.
        std::vector<std::string> Headings;
        std::vector<std::string> Captions;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    std::vector<TutorialPage> Tutorials;
};

}  // namespace Kovra::Fairo
