#pragma once
// Reading the reports helper programs print: a line "name: 1 2 3".
#include <sstream>
#include <string>
#include <vector>

// The numbers after "name:" at the start of the line; none when the line is not that one.
inline std::vector<int> ValuesAfter(const std::string& line, const std::string& name) {
  std::vector<int> values;
  if (line.rfind(name + ":", 0) != 0) return values;
  std::istringstream numbers(line.substr(name.size() + 1));
  for (int value; numbers >> value;) values.push_back(value);
  return values;
}
