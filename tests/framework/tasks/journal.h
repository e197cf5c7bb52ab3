#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Testing {

/// Records callbacks as words, and lets a test act from inside one.
class Journal {
 public:
  void Write(const std::string& word) {
    _text += (_text.empty() ? "" : " ") + word;
    if (const auto action = _actions.extract(word)) action.mapped()();
  }

  /// Runs the action the next time that the word is written.
  void On(const std::string& word, std::function<void()> action) { _actions[word] = std::move(action); }

  /// The words since the last call.
  std::string Take() { return std::exchange(_text, {}); }

 private:
  std::string _text;
  std::map<std::string, std::function<void()>> _actions;
};

}  // namespace Testing
