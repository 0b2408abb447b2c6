/*
 * Cuts script text into commands and words and runs them one after another. The first pass finds
 * where commands end and leaves quotes and escapes in place; tokenize then removes them from each
 * command. A failed command is reported and marks the shared context, and the next one still runs,
 * until a command or a frame sets the quit flag.
 */
#include "app/console/Console.h"

#include <ostream>

namespace console {

// Gives an empty string when `first` is past the last word. Runs of blanks between unquoted words
// are not restored.
std::string Args::rest(std::size_t first) const {
  std::string s;
  for (std::size_t i = first; i < words.size(); ++i) {
    if (i > first) s += ' ';
    s += words[i];
  }
  return s;
}

namespace {

// Tokenises one command. Returns an error for an unterminated quote.
std::string tokenize(std::string_view line, Args& out) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string word;
    bool quoted = false;
    if (line[i] == '"') {
      quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          // A doubled quote inside a quoted word is a literal quote.
          if (i + 1 < line.size() && line[i + 1] == '"' && !word.empty()) {
            word += '"';
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[i + 1];
          i += 2;
          continue;
        }
        word += line[i++];
      }
      if (!closed) return "unterminated quote";
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    out.words.push_back(std::move(word));
    // Pushed together with the word, so both vectors keep the same length and index.
    out.quoted.push_back(quoted);
  }
  return {};
}

}  // namespace

std::vector<std::pair<Args, std::string>> parseScript(std::string_view text) {
  std::vector<std::pair<Args, std::string>> commands;
  std::string current;
  bool inQuote = false;
  auto flush = [&] {
    Args a;
    std::string error = tokenize(current, a);
    // Blank commands, as between two semicolons, are dropped, but one that failed before its first
    // word was complete is kept for its error.
    if (!a.words.empty() || !error.empty()) commands.emplace_back(std::move(a), std::move(error));
    current.clear();
  };
  // A comment is skipped up to its newline but not past it, so that newline still ends the command
  // in front: `time # note` runs `time`.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuote) {
      // Both characters are copied unchanged, so an escaped quote does not end the quote here and
      // tokenize can still decode it.
      if (c == '\\' && i + 1 < text.size()) {
        current += c;
        current += text[++i];
        continue;
      }
      if (c == '\n') {  // a quote never spans lines
        inQuote = false;
        flush();
        continue;
      }
      if (c == '"') inQuote = false;
      current += c;
      continue;
    }
    if (c == '"') {
      inQuote = true;
      current += c;
    } else if (c == ';' || c == '\n') {
      flush();
    } else if (c == '#') {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
    } else {
      current += c;
    }
  }
  // The last command needs no newline or semicolon after it.
  flush();
  return commands;
}

void Console::run(std::string_view text) {
  for (auto& [args, error] : parseScript(text)) {
    // Tested before the error, so nothing after `quit` is reported, not even a malformed command.
    if (ctx_.quit) return;
    if (!error.empty()) {
      ctx_.err << "error: " << error << std::endl;
      ctx_.hadError = true;
      continue;
    }
    runCommand(args);
  }
}

void Console::runCommand(const Args& args) {
  if (args.size() == 0) return;
  for (const Command& c : commandTable()) {
    if (args[0] != c.name) continue;
    std::string error;
    try {
      error = c.handler(ctx_, args);
    } catch (const std::exception& e) {
      error = std::string("command failed: ") + e.what();
    }
    if (!error.empty()) {
      ctx_.err << "error: " << error << std::endl;
      ctx_.hadError = true;
    }
    ctx_.out.flush();
    return;
  }
  ctx_.err << "error: unknown command '" << args[0] << "' (see --help)" << std::endl;
  ctx_.hadError = true;
}

}  // namespace console
