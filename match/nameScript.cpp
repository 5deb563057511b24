#include "match/nameScript.h"

namespace hs {

nameScript* nameScript::instance = nullptr;

std::string nameScript::getRandomName(bool) { return "Snake " + std::to_string(++m_counter); }

void nameScript::setPlayerName() {}

std::string nameScript::getPlayerName() { return "You"; }

}  // namespace hs
