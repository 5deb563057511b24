#pragma once
// Where snake names come from: made-up names for the opponents and the name
// the player typed. Until the name lists arrive the opponents are numbered.

#include <string>

#include "platform/core/Behaviour.h"

namespace hs {

class nameScript : public Behaviour {
public:
    static nameScript* instance;

    ~nameScript() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override { instance = this; }

    std::string getRandomName(bool useLatin);
    void setPlayerName();
    std::string getPlayerName();

private:
    int m_counter = 0;
};

}  // namespace hs
