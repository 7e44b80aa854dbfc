#include "text_keys/text_key_scan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace texttest {

namespace {

enum class TokenKind { Identifier, String, Marker, Punct, Other };

struct Token {
  TokenKind kind;
  std::string text;  // identifier, literal contents or the punctuation character
  int line;
};

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Splits C++ source into the few kinds of token the key search needs. Comments vanish
// except the key marker; literals keep their contents so nothing inside them matches.
class Lexer {
 public:
  explicit Lexer(std::string_view src) : m_src(src) {}

  std::vector<Token> Run() {
    while (m_pos < m_src.size()) Step();
    return std::move(m_tokens);
  }

 private:
  char At(size_t i) const { return i < m_src.size() ? m_src[i] : '\0'; }

  void Advance(size_t n) {
    for (size_t k = 0; k < n && m_pos < m_src.size(); ++k)
      if (m_src[m_pos++] == '\n') ++m_line;
  }

  void Step() {
    const char c = At(m_pos);
    if (c == '/' && At(m_pos + 1) == '/') {
      while (m_pos < m_src.size() && At(m_pos) != '\n') Advance(1);
    } else if (c == '/' && At(m_pos + 1) == '*') {
      BlockComment();
    } else if (c == '"') {
      QuotedLiteral('"', TokenKind::String);
    } else if (c == '\'') {
      QuotedLiteral('\'', TokenKind::Other);
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // Numbers may hold digit separators (1'000), which are no character literals.
      while (m_pos < m_src.size() && (IsIdentChar(At(m_pos)) || At(m_pos) == '.' || At(m_pos) == '\'')) Advance(1);
    } else if (IsIdentChar(c)) {
      Identifier();
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      Advance(1);
    } else {
      m_tokens.push_back({TokenKind::Punct, std::string(1, c), m_line});
      Advance(1);
    }
  }

  void BlockComment() {
    const int line = m_line;
    const size_t end = m_src.find("*/", m_pos + 2);
    const size_t stop = end == std::string_view::npos ? m_src.size() : end + 2;
    std::string body(m_src.substr(m_pos + 2, (end == std::string_view::npos ? m_src.size() : end) - m_pos - 2));
    body.erase(0, body.find_first_not_of(" \t"));
    body.erase(body.find_last_not_of(" \t") + 1);
    if (body == "text-key") m_tokens.push_back({TokenKind::Marker, {}, line});
    Advance(stop - m_pos);
  }

  void QuotedLiteral(char quote, TokenKind kind) {
    const int line = m_line;
    std::string text;
    Advance(1);
    while (m_pos < m_src.size() && At(m_pos) != quote && At(m_pos) != '\n') {
      if (At(m_pos) == '\\' && m_pos + 1 < m_src.size()) {
        text.push_back(At(m_pos));
        Advance(1);
      }
      text.push_back(At(m_pos));
      Advance(1);
    }
    Advance(1);  // the closing quote
    m_tokens.push_back({kind, std::move(text), line});
  }

  void Identifier() {
    const size_t start = m_pos;
    while (m_pos < m_src.size() && IsIdentChar(At(m_pos))) Advance(1);
    const std::string_view word = m_src.substr(start, m_pos - start);
    const bool encodingPrefix = word == "u8" || word == "u" || word == "U" || word == "L";
    if (At(m_pos) == '"' && encodingPrefix) return;  // the literal follows as a token of its own
    if (At(m_pos) == '"' && !word.empty() && word.back() == 'R' &&
        (word.size() == 1 || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
      RawLiteral();
      return;
    }
    m_tokens.push_back({TokenKind::Identifier, std::string(word), m_line});
  }

  // R"delim( ... )delim"
  void RawLiteral() {
    const int line = m_line;
    const size_t open = m_src.find('(', m_pos);
    if (open == std::string_view::npos) {
      Advance(m_src.size() - m_pos);
      return;
    }
    const std::string close = ")" + std::string(m_src.substr(m_pos + 1, open - m_pos - 1)) + "\"";
    const size_t end = m_src.find(close, open + 1);
    const size_t stop = end == std::string_view::npos ? m_src.size() : end;
    std::string text(m_src.substr(open + 1, stop - open - 1));
    Advance((end == std::string_view::npos ? m_src.size() : end + close.size()) - m_pos);
    m_tokens.push_back({TokenKind::String, std::move(text), line});
  }

  std::string_view m_src;
  size_t m_pos = 0;
  int m_line = 1;
  std::vector<Token> m_tokens;
};

bool IsPunct(const std::vector<Token>& t, size_t i, char c) {
  return i < t.size() && t[i].kind == TokenKind::Punct && t[i].text[0] == c;
}

}  // namespace

std::vector<TextKeyUse> ScanTextKeyUses(std::string_view source, const std::string& fileName) {
  const std::vector<Token> t = Lexer(source).Run();
  std::vector<TextKeyUse> uses;
  for (size_t i = 0; i < t.size(); ++i) {
    size_t literal = t.size();
    if (t[i].kind == TokenKind::Identifier && t[i].text == "GetText" && IsPunct(t, i + 1, '(')) literal = i + 2;
    else if (t[i].kind == TokenKind::Marker) literal = i + 1;
    if (literal >= t.size() || t[literal].kind != TokenKind::String) continue;
    uses.push_back({t[literal].text, IsPunct(t, literal + 1, '+'), fileName + ":" + std::to_string(t[literal].line)});
  }
  return uses;
}

std::vector<TextKeyUse> ScanSourceTree(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<TextKeyUse> uses;
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<TextKeyUse> found =
        ScanTextKeyUses(text.str(), std::filesystem::relative(file, root).generic_string());
    uses.insert(uses.end(), found.begin(), found.end());
  }
  return uses;
}

std::vector<std::string> ReadKeyList(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> keys;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty() && line[0] != '#') keys.push_back(line);
  }
  return keys;
}

}  // namespace texttest
