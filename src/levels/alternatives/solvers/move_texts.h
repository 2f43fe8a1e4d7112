// A line on the face-down table as numbered texts. Each phase of the solver has its own wording.
#pragma once

#include <string>
#include <vector>

#include "levels/alternatives/solvers/face_down_table.h"

namespace tessera::face_down {

// The line is played from the table's start.
std::vector<std::string> DescribeGreedy(const Table& table, const Line& line);
std::vector<std::string> DescribeExtGreedy(const Table& table, const Line& line);

std::vector<std::string> DecodePath(const Line& line);
std::string DecodeMv(table::Move move);

}  // namespace tessera::face_down
