#pragma once
// Battle statistics of the current run, kept in memory with the shared data. The statistics
// themselves are added with the battle analysis; until then the class holds nothing.
class AnalyzeData {
 public:
  AnalyzeData() = default;
};
