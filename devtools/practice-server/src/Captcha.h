#pragma once

#include <string>

namespace practice {

/// A small greyscale PNG that shows the digits of a captcha answer.
std::string captchaPng(const std::string& digits);

}  // namespace practice
