// Tokeniser of script texts.
#include "platform/script/lexer.h"

#include <cmath>
#include <unordered_map>

#include "common/win_text.h"
#include "platform/script/conversions.h"
#include "platform/script/script_error.h"

namespace ombrix::script {

namespace {

// Turns a script text into a flat list of tokens in one forward pass, and finds the text of a line
// by its number. A loop looks at the next byte, skips blanks and comments, and leaves numbers and
// operators to helpers that move the shared read position past what they consume. The line counter
// and line start change only when a line break is consumed, and token positions are worked out
// from them. Names are looked up in upper case among the reserved words. A malformed literal or
// unusable character ends the pass with a CompileError that carries its position.
const std::unordered_map<std::string, Tok>& Keywords() {
  static const std::unordered_map<std::string, Tok> table = {
      {"AND", Tok::KwAnd}, {"OR", Tok::KwOr}, {"NOT", Tok::KwNot}, {"XOR", Tok::KwXor},
      {"EQV", Tok::KwEqv}, {"IMP", Tok::KwImp}, {"IS", Tok::KwIs}, {"MOD", Tok::KwMod},
      {"DIM", Tok::KwDim}, {"REDIM", Tok::KwReDim}, {"PRESERVE", Tok::KwPreserve},
      {"CONST", Tok::KwConst}, {"SET", Tok::KwSet}, {"LET", Tok::KwLet}, {"GET", Tok::KwGet},
      {"CALL", Tok::KwCall}, {"IF", Tok::KwIf}, {"THEN", Tok::KwThen}, {"ELSE", Tok::KwElse},
      {"ELSEIF", Tok::KwElseIf}, {"END", Tok::KwEnd}, {"SELECT", Tok::KwSelect},
      {"CASE", Tok::KwCase}, {"FOR", Tok::KwFor}, {"TO", Tok::KwTo}, {"NEXT", Tok::KwNext},
      {"EACH", Tok::KwEach}, {"IN", Tok::KwIn}, {"DO", Tok::KwDo}, {"LOOP", Tok::KwLoop},
      {"WHILE", Tok::KwWhile}, {"UNTIL", Tok::KwUntil}, {"WEND", Tok::KwWend},
      {"EXIT", Tok::KwExit}, {"SUB", Tok::KwSub}, {"FUNCTION", Tok::KwFunction},
      {"CLASS", Tok::KwClass}, {"WITH", Tok::KwWith}, {"ON", Tok::KwOn},
      {"RESUME", Tok::KwResume}, {"GOTO", Tok::KwGoTo}, {"OPTION", Tok::KwOption},
      {"BYVAL", Tok::KwByVal}, {"BYREF", Tok::KwByRef}, {"PUBLIC", Tok::KwPublic},
      {"PRIVATE", Tok::KwPrivate}, {"NEW", Tok::KwNew}, {"NOTHING", Tok::KwNothing},
      {"EMPTY", Tok::KwEmpty}, {"NULL", Tok::KwNull}, {"TRUE", Tok::KwTrue},
      {"FALSE", Tok::KwFalse}, {"ME", Tok::KwMe}, {"ERASE", Tok::KwErase},
  };
  return table;
}

bool IsIdentStart(char c) {
  // Without the cast, bytes from 0xC0 up would be negative where char is signed and would fail the
  // comparison.
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
}
bool IsIdentChar(char c) {
  return IsIdentStart(c) || (c >= '0' && c <= '9') || c == '_';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

class Lexer {
 public:
  explicit Lexer(std::string_view t) : t_(t) {}

  std::vector<Token> Run() {
    bool space = false;
    while (i_ < t_.size()) {
      char c = t_[i_];
      if (c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == 0) { ++i_; space = true; continue; }
      if (c == '\r' || c == '\n') {
        // The token is pushed before NewLine moves on, so it carries the line that it ends. Blank
        // lines give a token too.
        Push(Tok::Newline, space);
        NewLine();
        space = false;
        continue;
      }
      int col = Col();
      if (c == '\'') { SkipComment(); continue; }
      // A joined line yields no Newline token and counts as a blank. An underscore that joins
      // nothing falls through to Punct, which rejects it.
      if (c == '_' && IsContinuation()) { space = true; continue; }
      Token tok{};
      tok.line = line_;
      tok.column = col;
      tok.space_before = space;
      space = false;
      if (IsIdentStart(c)) {
        size_t st = i_;
        while (i_ < t_.size() && IsIdentChar(t_[i_])) ++i_;
        tok.raw = std::string(t_.substr(st, i_ - st));
        tok.text = ToUpper1252(tok.raw);
        // The whole name is compared, so REMARK stays an ordinary name. The unfinished token is
        // simply dropped.
        if (tok.text == "REM") { SkipComment(); continue; }
        auto it = Keywords().find(tok.text);
        tok.kind = it == Keywords().end() ? Tok::Ident : it->second;
        out_.push_back(std::move(tok));
        continue;
      }
      // A bracketed name skips the reserved words and may hold characters that a plain name can't:
      // [End] is an Ident. The brackets are not part of raw or text.
      if (c == '[') {
        size_t st = ++i_;
        while (i_ < t_.size() && t_[i_] != ']' && t_[i_] != '\r' && t_[i_] != '\n') ++i_;
        if (i_ >= t_.size() || t_[i_] != ']') throw CompileError{1007, line_, col};
        tok.raw = std::string(t_.substr(st, i_ - st));
        tok.text = ToUpper1252(tok.raw);
        tok.kind = Tok::Ident;
        ++i_;
        out_.push_back(std::move(tok));
        continue;
      }
      // A point before a digit starts a number unless it directly follows a name or a closing
      // parenthesis. So x .5 gives a name and the number 0.5, while x.5 gives a name, a Dot and
      // the number 5.
      if (IsDigit(c) || (c == '.' && i_ + 1 < t_.size() && IsDigit(t_[i_ + 1]) &&
                         !(out_.size() && (out_.back().kind == Tok::Ident || out_.back().kind == Tok::RParen) && !tok.space_before))) {
        LexNumber(tok);
        out_.push_back(std::move(tok));
        continue;
      }
      // This comes before the operator, so a & directly followed by h, o or a digit is read as a
      // number. Concatenating a name that starts with h or o needs a blank after the &.
      if (c == '&' && i_ + 1 < t_.size() &&
          (t_[i_ + 1] == 'h' || t_[i_ + 1] == 'H' || t_[i_ + 1] == 'o' || t_[i_ + 1] == 'O' || IsDigit(t_[i_ + 1]))) {
        LexRadix(tok);
        out_.push_back(std::move(tok));
        continue;
      }
      if (c == '"') {
        ++i_;
        std::string s;
        for (;;) {
          // A string can't run over a line break; the error points at the place where the line or
          // text stops.
          if (i_ >= t_.size() || t_[i_] == '\r' || t_[i_] == '\n') throw CompileError{kErrUnterminatedString, line_, Col()};
          if (t_[i_] == '"') {
            // A doubled quote stands for one quote and does not end the string: "a""b" has the
            // value a"b.
            if (i_ + 1 < t_.size() && t_[i_ + 1] == '"') { s += '"'; i_ += 2; continue; }
            ++i_;
            break;
          }
          s += t_[i_++];
        }
        tok.kind = Tok::String;
        tok.text = std::move(s);
        out_.push_back(std::move(tok));
        continue;
      }
      if (c == '#') {
        size_t st = ++i_;
        while (i_ < t_.size() && t_[i_] != '#' && t_[i_] != '\r' && t_[i_] != '\n') ++i_;
        double serial;
        // The order matters: the closing # is checked first, so ParseDate sees only text enclosed
        // on a single line.
        if (i_ >= t_.size() || t_[i_] != '#' || !ParseDate(t_.substr(st, i_ - st), serial))
          throw CompileError{kErrSyntax, line_, col};
        ++i_;
        tok.kind = Tok::Date;
        tok.number = serial;
        out_.push_back(std::move(tok));
        continue;
      }
      tok.kind = Punct();
      out_.push_back(std::move(tok));
    }
    // Added even when the text already ends in a line break, so the last statement is closed by a
    // Newline in either case.
    Push(Tok::Newline, false);
    Push(Tok::End, false);
    // The list is moved out, so a Lexer can run only once.
    return std::move(out_);
  }

 private:
  int Col() const { return static_cast<int>(i_ - line_start_); }

  void Push(Tok k, bool space) {
    Token tok{};
    tok.kind = k;
    tok.line = line_;
    tok.column = Col();
    tok.space_before = space;
    out_.push_back(std::move(tok));
  }

  // Expects i_ at a line break. CR LF counts as one break, a lone CR or LF as one each; LineText
  // must count the same way for line numbers to match.
  void NewLine() {
    if (t_[i_] == '\r' && i_ + 1 < t_.size() && t_[i_ + 1] == '\n') ++i_;
    ++i_;
    ++line_;
    line_start_ = i_;
  }

  void SkipComment() {
    while (i_ < t_.size() && t_[i_] != '\r' && t_[i_] != '\n') ++i_;
  }

  // "_" followed by blanks and a line break joins the next line.
  bool IsContinuation() {
    // The search uses its own index, so i_ stays at the underscore when the answer is false. On
    // true the line break has already been consumed.
    size_t j = i_ + 1;
    while (j < t_.size() && (t_[j] == ' ' || t_[j] == '\t')) ++j;
    if (j < t_.size() && t_[j] != '\r' && t_[j] != '\n') return false;
    // An underscore with nothing but blanks up to the end of the text is accepted as well.
    if (j >= t_.size()) { i_ = j; return true; }
    i_ = j;
    NewLine();
    return true;
  }

  void LexNumber(Token& tok) {
    size_t st = i_;
    bool real = false;
    while (i_ < t_.size() && IsDigit(t_[i_])) ++i_;
    if (i_ < t_.size() && t_[i_] == '.') {
      real = true;
      ++i_;
      while (i_ < t_.size() && IsDigit(t_[i_])) ++i_;
    }
    if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
      size_t j = i_ + 1;
      if (j < t_.size() && (t_[j] == '+' || t_[j] == '-')) ++j;
      // The e belongs to the number only if a digit follows, after an optional sign. In 1e+ it is
      // left unread, and the check for a letter after the number then rejects it.
      if (j < t_.size() && IsDigit(t_[j])) {
        real = true;
        i_ = j;
        while (i_ < t_.size() && IsDigit(t_[i_])) ++i_;
      }
    }
    if (i_ < t_.size() && IsIdentStart(t_[i_])) throw CompileError{kErrExpectedEndOfStatement, line_, Col()};
    tok.kind = Tok::Number;
    tok.text = std::string(t_.substr(st, i_ - st));
    double v = std::strtod(tok.text.c_str(), nullptr);
    // A literal too large for a double, such as 1e400, comes back from strtod as infinity.
    if (std::isinf(v)) throw CompileError{kErrInvalidNumber, line_, static_cast<int>(st - line_start_)};
    tok.number = v;
    // 32767 is an Integer, 32768 a Long and 2147483648 a Double; a point or exponent makes even
    // 1.0 a Double. A minus sign is a token of its own, so the 32768 in -32768 is still a Long.
    if (real || v > 2147483647.0) tok.number_kind = 2;
    else tok.number_kind = v > 32767.0 ? 1 : 0;
  }

  void LexRadix(Token& tok) {
    size_t st = i_;
    ++i_;
    // Octal is the default, with or without the letter o: &17 is 15. As &9 has no octal digit, it
    // ends as a syntax error.
    int radix = 8;
    if (t_[i_] == 'h' || t_[i_] == 'H') { radix = 16; ++i_; }
    else if (t_[i_] == 'o' || t_[i_] == 'O') ++i_;
    size_t ds = i_;
    uint64_t v = 0;
    while (i_ < t_.size() && (radix == 16 ? IsHex(t_[i_]) : (t_[i_] >= '0' && t_[i_] <= '7'))) {
      char c = t_[i_++];
      // Setting bit 0x20 turns a capital letter into a small one, so F and f both give 15.
      int d = IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
      v = v * radix + d;
      // Checked after each digit, so v never grows far enough to wrap in 64 bits.
      if (v > 0xFFFFFFFFull) throw CompileError{kErrInvalidNumber, line_, static_cast<int>(st - line_start_)};
    }
    if (i_ == ds) throw CompileError{kErrSyntax, line_, static_cast<int>(st - line_start_)};
    bool force_long = false;
    if (i_ < t_.size() && t_[i_] == '&') { force_long = true; ++i_; }
    tok.kind = Tok::Number;
    tok.text = std::string(t_.substr(st, i_ - st));
    // Up to four hex digits' worth of value is read as a signed 16-bit number: &HFFFF is the
    // Integer -1, while &HFFFF& is the Long 65535. Larger values wrap in the same way at 32 bits,
    // so &HFFFFFFFF is the Long -1.
    if (!force_long && v <= 0xFFFF) {
      tok.number = static_cast<int16_t>(static_cast<uint16_t>(v));
      tok.number_kind = 0;
    } else {
      tok.number = static_cast<int32_t>(static_cast<uint32_t>(v));
      tok.number_kind = 1;
    }
  }

  Tok Punct() {
    char c = t_[i_++];
    // At the end of the text n is 0, which matches no second character.
    char n = i_ < t_.size() ? t_[i_] : 0;
    switch (c) {
      case '(': return Tok::LParen;
      case ')': return Tok::RParen;
      case ',': return Tok::Comma;
      case '.': return Tok::Dot;
      case '+': return Tok::Plus;
      case '-': return Tok::Minus;
      case '*': return Tok::Star;
      case '/': return Tok::Slash;
      case '\\': return Tok::Backslash;
      case '^': return Tok::Caret;
      case '&': return Tok::Amp;
      case ':': return Tok::Colon;
      case '=': return Tok::Eq;
      case '<':
        if (n == '>') { ++i_; return Tok::Ne; }
        if (n == '=') { ++i_; return Tok::Le; }
        return Tok::Lt;
      case '>':
        if (n == '=') { ++i_; return Tok::Ge; }
        // Both <> and >< mean not equal. The two characters must touch; with a blank between them
        // they become separate tokens.
        if (n == '<') { ++i_; return Tok::Ne; }
        return Tok::Gt;
      default:
        // The character has already been consumed, so one is taken off to point at it.
        throw CompileError{kErrInvalidChar, line_, Col() - 1};
    }
  }

  // Only a view: the text must outlive the Lexer. The tokens hold their own copies and do not
  // depend on it.
  std::string_view t_;
  size_t i_ = 0;
  size_t line_start_ = 0;
  int32_t line_ = 0;
  std::vector<Token> out_;
};

}  // namespace

std::vector<Token> Tokenize(std::string_view text) { return Lexer(text).Run(); }

std::string LineText(std::string_view text, int32_t line) {
  size_t i = 0;
  for (int32_t l = 0; l < line; ++l) {
    while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
    if (i >= text.size()) return {};
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    ++i;
  }
  size_t e = i;
  while (e < text.size() && text[e] != '\r' && text[e] != '\n') ++e;
  return std::string(text.substr(i, e - i));
}

}  // namespace ombrix::script
