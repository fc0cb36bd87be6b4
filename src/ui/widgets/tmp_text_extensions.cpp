/*
 * Formats a number through TextUtility and writes it into a label when there is one.
 */
#include "ui/widgets/tmp_text_extensions.h"

#include "core/text/text_utility.h"
#include "engine/ui/text.h"

namespace game {

void TMPTextExtensions::SetShortNumber(engine::Text* label, int64_t value) {
    if (label != nullptr) label->SetText(TextUtility::ToShortNumberString(value));
}

}  // namespace game
