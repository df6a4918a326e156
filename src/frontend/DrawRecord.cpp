/*
 * Searches the frame's recorded text runs one at a time for a case-sensitive substring.
 */
#include "frontend/DrawRecord.h"

namespace frontend {

bool DrawRecord::DrewText(std::string_view text) const {
    for (const TextRun& t : texts_) {
        if (t.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace frontend
