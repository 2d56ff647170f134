#pragma once

#include <string>
#include <string_view>

namespace gw::content {

// The text of a C++ source file as the compiler reads it, for telling whether code changed: comments are left
// out, and blanks and line breaks count only where they keep two tokens apart (a preprocessor line still
// ends at its line break). String and character literals, raw strings included, stay exactly as written.
std::string codeText(std::string_view source);

// Whether a source file is C++ code (by its extension), which sources are hashed by their code text.
bool isCodeFile(std::string_view path);

} // namespace gw::content
