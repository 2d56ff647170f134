/*
 * Reduces C++ source to a compact text in one pass from left to right. run looks at the character
 * under _i and picks a method for that kind of token, which must move _i forward. Kept characters
 * go through put, which builds the current line and decides whether a blank seen earlier has to be
 * written. Comments leave no text, and preprocessor directives get output lines of their own.
 */
#include "content/builder/CodeText.h"

#include <cctype>

namespace gw::content {

namespace {

bool identifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

class Reader {
public:
    explicit Reader(std::string_view s) : _s(s) {}

    std::string run() {
        while (_i < _s.size()) {
            char c = _s[_i];
            if (c == '/' && peek(1) == '/')
                skipLineComment();
            else if (c == '/' && peek(1) == '*')
                skipBlockComment();
            else if (c == '"' || c == '\'')
                literal(c);
            else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v')
                blank();
            else if (c == '\n')
                newline();
            else if (std::isdigit(static_cast<unsigned char>(c)) ||
                     (c == '.' && std::isdigit(static_cast<unsigned char>(peek(1)))))
                number();
            else if (identifierChar(c))
                identifier();
            else
                put(_s[_i++]);
        }
        flushLine();
        return _out;
    }

private:
    char peek(size_t ahead) const { return _i + ahead < _s.size() ? _s[_i + ahead] : '\0'; }

    void put(char c) {
        // A '#' that comes first on its line opens a directive. Flushing what came before keeps
        // the directive from being joined to ordinary code.
        if (_atLineStart && c == '#' && !_directive) {
            flushLine();
            _directive = true;
        }
        _atLineStart = false;
        // A blank stays only where leaving it out could join two tokens into one.
        if (_pendingSpace && !_line.empty()) {
            const char last = _line.back();
            // "int x" and "+ +" keep their blank, while "a + b" becomes "a+b".
            const bool word = identifierChar(last) && identifierChar(c);
            const bool punctuation = !identifierChar(last) && !identifierChar(c);
            if (word || punctuation) _line += ' ';
        }
        _pendingSpace = false;
        _line += c;
    }
    void putRange(size_t from, size_t to) {
        for (size_t k = from; k < to; ++k)
            put(_s[k]);
    }
    void blank() {
        _pendingSpace = true;
        ++_i;
    }
    void flushLine() {
        if (!_line.empty()) {
            _out += _line;
            _out += '\n';
        }
        _line.clear();
        _pendingSpace = false;
    }
    // Only a preprocessor line ends at its line break (unless a backslash continues it); elsewhere a line
    // break is a blank like any other.
    void newline() {
        ++_i;
        _atLineStart = true;
        // A continued directive loses its backslash and goes on in the same output line.
        // _atLineStart is cleared so that a '#' opening the continuation, such as a stringizing
        // operator, starts no new directive.
        if (_directive && !_line.empty() && _line.back() == '\\') {
            _line.pop_back();
            while (!_line.empty() && _line.back() == ' ')
                _line.pop_back();
            _atLineStart = false;
        } else if (_directive) {
            flushLine();
            _directive = false;
            return;
        }
        _pendingSpace = true;
    }

    // Stops in front of the line break, so that newline still sees it and can end a directive.
    void skipLineComment() {
        while (_i < _s.size() && _s[_i] != '\n')
            ++_i;
    }
    void skipBlockComment() {
        size_t end = _s.find("*/", _i + 2);
        _i = end == std::string_view::npos ? _s.size() : end + 2;
        _pendingSpace = true;
    }

    // A quoted literal from its opening quote to its closing one, escapes included.
    void literal(char quote) {
        // A backslash takes the next character along, so an escaped quote does not end the
        // literal. A bare line break does end it, so a lone apostrophe in an #error line cannot
        // swallow the lines below.
        size_t from = _i++;
        while (_i < _s.size() && _s[_i] != quote && _s[_i] != '\n')
            _i += _s[_i] == '\\' && _i + 1 < _s.size() ? 2 : 1;
        if (_i < _s.size() && _s[_i] == quote) ++_i;
        putRange(from, _i);
    }

    // R"delimiter( ... )delimiter"; _i stands on the opening quote.
    void rawString() {
        size_t from = _i;
        size_t open = _s.find('(', _i);
        if (open == std::string_view::npos) {
            literal('"');
            return;
        }
        // The closing mark is built from the delimiter: for R"x(a)")x" it is )x", so the )" inside
        // is copied as text.
        std::string close = ")" + std::string(_s.substr(_i + 1, open - _i - 1)) + "\"";
        size_t end = _s.find(close, open);
        _i = end == std::string_view::npos ? _s.size() : end + close.size();
        putRange(from, _i);
    }

    // A number with its digit separators, suffixes and exponent signs.
    void number() {
        // Takes "1.5e-3f" or "1'000" as one token. Without the separator case, the apostrophe
        // would be read as the start of a character literal.
        size_t from = _i;
        while (_i < _s.size()) {
            char c = _s[_i];
            if ((c == '+' || c == '-') && _i > from &&
                (_s[_i - 1] == 'e' || _s[_i - 1] == 'E' || _s[_i - 1] == 'p' || _s[_i - 1] == 'P'))
                ++_i;
            else if (c == '\'' && identifierChar(peek(1)))
                ++_i;
            else if (identifierChar(c) || c == '.')
                ++_i;
            else
                break;
        }
        putRange(from, _i);
    }

    void identifier() {
        size_t from = _i;
        while (_i < _s.size() && identifierChar(_s[_i]))
            ++_i;
        // The whole word is compared, so a name that merely ends in R is no raw string prefix. The
        // literal is read straight away, because a raw string scanned as an ordinary one would end
        // at its first inner quote.
        std::string_view word = _s.substr(from, _i - from);
        putRange(from, _i);
        if (_i >= _s.size()) return;
        const bool raw = word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R";
        const bool prefix = word == "L" || word == "u" || word == "U" || word == "u8";
        if (raw && _s[_i] == '"')
            rawString();
        else if (prefix && (_s[_i] == '"' || _s[_i] == '\''))
            literal(_s[_i]);
    }

    std::string_view _s;
    size_t _i = 0;
    // _line is held back from _out until flushLine, so that newline can still take a backslash off
    // its end.
    std::string _out, _line;
    // Set when a blank was passed but not written; the next put settles whether it is needed.
    bool _pendingSpace = false;
    bool _directive = false;
    bool _atLineStart = true;
};

} // namespace

std::string codeText(std::string_view source) {
    return Reader(source).run();
}

bool isCodeFile(std::string_view path) {
    for (std::string_view ext : {".cpp", ".h", ".hpp", ".cc", ".inl"})
        if (path.size() >= ext.size() && path.substr(path.size() - ext.size()) == ext) return true;
    return false;
}

} // namespace gw::content
