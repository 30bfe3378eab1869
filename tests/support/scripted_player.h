// A plain scripted player for runs of the game binary: it chooses cards, starts the battle, taps
// cards and cells, and sweeps the pointer over the sky sun.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace hr::test {

// World units per design pixel: the level camera shows 10 units over 720 pixels.
constexpr double kUnitsPerPixel = 10.0 / 720.0;
constexpr double kFrame = 0.02;

struct Planting {
  double t;
  const char* kind;  // a card chosen for the bar
  int row, col;
};

// A plain player: a sunflower in the back column of a row, then a pea shooter in front of it, row
// by row from the middle out; then one more line of pea shooters at a time, a row every 12 s, as
// the level lasts. Every planting is affordable when it comes.
inline std::vector<Planting> plain_player(int lines) {
  std::vector<Planting> plan = {{4.5, "向日葵", 3, 1}, {8, "豌豆射手", 3, 2},  {13, "向日葵", 2, 1},
                                {26, "豌豆射手", 2, 2}, {38, "向日葵", 4, 1}, {48, "豌豆射手", 4, 2},
                                {52, "向日葵", 5, 1},  {66, "豌豆射手", 5, 2}, {70, "向日葵", 1, 1},
                                {80, "豌豆射手", 1, 2}};
  const int rows[] = {3, 2, 4, 5, 1};
  for (int line = 0; line < lines; ++line)
    for (int i = 0; i < 5; ++i) plan.push_back({92 + 60.0 * line + 12.0 * i, "豌豆射手", rows[i], 3 + line});
  return plan;
}

struct Cell {
  double x, y;
};
inline Cell cell(int row, int col) { return {-5.5 + 1.6 * (col - 1), 2.4 - 1.6 * (row - 1)}; }
// The n-th frame of the card bar (from 0), in world units.
inline Cell bar_frame(int n) { return {(-440.0 + 74.0 * n) * kUnitsPerPixel, 310.0 * kUnitsPerPixel}; }

inline std::string point(const char* key, double t, Cell at) {
  std::ostringstream s;
  s << R"({"t":)" << t << R"(,")" << key << R"(":[)" << at.x << ',' << at.y << "]}";
  return s.str();
}

// Cards chosen, the battle started at 1 s; every time from then on is battle time.
struct Script {
  std::vector<std::pair<double, std::string>> lines;
  void choose(const std::vector<const char*>& cards) {
    double t = 0.2;
    for (const char* kind : cards) {
      lines.push_back({t, std::string(R"({"t":)") + std::to_string(t) + R"(,"click":"卡槽_)" + kind + R"("})"});
      t += 0.1;
    }
    lines.push_back({0.9, R"({"t":0.9,"click":"开始战斗"})"});
  }
  void plant(const std::vector<const char*>& cards, const Planting& p) {
    int n = 0;
    while (std::string(cards[n]) != p.kind) ++n;
    const double t = 1 + p.t;
    lines.push_back({t, point("tap", t, bar_frame(n))});
    lines.push_back({t + 2 * kFrame, point("tap", t + 2 * kFrame, cell(p.row, p.col))});
  }
  // Sky sun drifts down through the top of the lawn: a pointer running along that line, one
  // point a frame, passes over every piece before it lands. Frames with a tap are left alone.
  // By night it runs over the back two columns instead, where the producers' sun lands.
  void sweep(double until, bool night = false) {
    std::set<long> taps;
    for (const auto& l : lines) taps.insert(std::lround(l.first / kFrame));
    std::vector<Cell> producers;
    for (int row = 1; row <= 5; ++row)
      for (double x : {-6.1, -5.5, -4.9, -4.3, -3.7})
        for (double dy : {-0.9, -0.3}) producers.push_back({x, cell(row, 1).y + dy});
    int k = 0;
    for (long f = std::lround(1.1 / kFrame); f * kFrame < until; ++f) {
      if (taps.count(f) || taps.count(f - 1)) continue;
      const Cell at = night ? producers[k % producers.size()] : Cell{-9.5 + 0.85 * (k % 22), 4.1};
      ++k;
      lines.push_back({f * kFrame, point("pointer", f * kFrame, at)});
    }
  }
  void write(const std::filesystem::path& to) {
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ofstream out(to);
    for (const auto& l : lines) out << l.second << '\n';
  }
};

}  // namespace hr::test
