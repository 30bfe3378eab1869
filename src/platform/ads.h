// The advertising and publisher bridge: the game says when an advert may be shown; the host
// decides what to show. A local stand-in records each request and grants rewards at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hr {

class Engine;

enum class AdKind {
  Native,     // menu scene switches and level buttons, pause menu, defeat, versus results, sandbox reset
  StartGame,  // from the main menu
  Victory,    // every victory
  CardTaps,   // every 20th tap of one card
  Rewarded,   // rewarded video: its completion grants the reward
};

std::string_view ad_kind_name(AdKind kind);

class AdBridge {
 public:
  virtual ~AdBridge() = default;
  // `where` says which moment asked, for the host's statistics and for logs.
  virtual void request(AdKind kind, std::string_view where) = 0;
  // A rewarded video; `on_complete` runs once per reported completion, on the main loop, never
  // inside this call.
  virtual void request_rewarded(std::string_view where, std::function<void()> on_complete) = 0;
};

// Records every request to the engine log and in memory; a rewarded video completes at once,
// at the engine's next scheduler pass, at most once per scene load and place that asks: with no
// real adverts behind it, the stand-in would otherwise be a free reward button.
class LocalAdBridge : public AdBridge {
 public:
  explicit LocalAdBridge(Engine& engine) : m_engine(engine) {}
  void request(AdKind kind, std::string_view where) override;
  void request_rewarded(std::string_view where, std::function<void()> on_complete) override;
  // "kind:where" per request, oldest first.
  const std::vector<std::string>& requests() const { return m_requests; }

 private:
  Engine& m_engine;
  std::vector<std::string> m_requests;
  std::vector<std::string> m_rewarded;  // places already rewarded in the scene load below
  uint64_t m_rewarded_scene = 0;
};

}  // namespace hr
