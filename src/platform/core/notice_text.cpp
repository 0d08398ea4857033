#include "platform/core/notice_text.h"

std::string withFinalStop(const std::string& message) {
    // A multi-byte character's last byte is >= 0x80, so it sorts after "."
    // like any letter.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}
