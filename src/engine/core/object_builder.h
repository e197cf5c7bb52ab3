#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace Engine {

/// Builds the members of an object, pairs of name and value in order, one by one in time that grows with its width
/// alone, since text from outside may hold objects of any width. A name that comes again takes the earlier member's
/// place, and its value. `Members` is a sequence of pairs whose names compare with and convert to `std::string`.
template <class Members>
class ObjectBuilder {
 public:
  template <class Value>
  void Add(std::string name, Value value) {
    if (_members.size() < IndexedWidth) {
      const auto found =
          std::find_if(_members.begin(), _members.end(), [&](const auto& member) { return member.first == name; });
      if (found != _members.end()) {
        found->second = std::move(value);
      } else {
        _members.emplace_back(std::move(name), std::move(value));
      }
      return;
    }
    if (_places.empty()) {
      for (size_t place = 0; place < _members.size(); ++place) _places.emplace(_members.begin()[place].first, place);
    }
    const auto [place, isNew] = _places.try_emplace(name, _members.size());
    if (isNew) {
      _members.emplace_back(std::move(name), std::move(value));
    } else {
      _members.begin()[place->second].second = std::move(value);
    }
  }

  Members Take() { return std::move(_members); }

 private:
  // Below this width a search of the members is quicker than keeping an index of their names.
  static constexpr size_t IndexedWidth = 16;

  Members _members;
  std::unordered_map<std::string, size_t> _places;
};

}  // namespace Engine
