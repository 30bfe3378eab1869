// Local stand-in for the advertising bridge.
#include "platform/ads.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"

namespace hr {

std::string_view ad_kind_name(AdKind kind) {
  switch (kind) {
    case AdKind::Native: return "native";
    case AdKind::StartGame: return "start-game";
    case AdKind::Victory: return "victory";
    case AdKind::CardTaps: return "card-taps";
    case AdKind::Rewarded: return "rewarded";
  }
  return "?";
}

void LocalAdBridge::request(AdKind kind, std::string_view where) {
  std::string line = std::string(ad_kind_name(kind)) + ":" + std::string(where);
  log_info("advert request " + line);
  m_requests.push_back(std::move(line));
}

void LocalAdBridge::request_rewarded(std::string_view where, std::function<void()> on_complete) {
  request(AdKind::Rewarded, where);
  if (!on_complete) return;
  if (m_rewarded_scene != m_engine.scene_serial()) {
    m_rewarded_scene = m_engine.scene_serial();
    m_rewarded.clear();
  }
  if (std::find(m_rewarded.begin(), m_rewarded.end(), where) != m_rewarded.end()) {
    log_info("advert reward already given in this scene: " + std::string(where));
    return;
  }
  m_rewarded.emplace_back(where);
  // The routine has no owner object, so a scene switch does not cancel a reward already earned.
  m_engine.start_routine(ObjectHandle{}, 0, std::move(on_complete));
}

}  // namespace hr
