#pragma once
// Where snake names come from: a playful nickname for every computer snake,
// and for the player's snake the name typed into the menu's name field, kept
// in the store, or the default name while none was typed.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace hs {

class InputField;

class nameScript : public Behaviour {
public:
    static nameScript* instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    nameScript();
    ~nameScript() override;

    InputField* nameText = nullptr;       // the menu's name field; may be absent
    std::vector<std::string> textList_1;  // 114 nicknames of the computer snakes
    std::vector<std::string> textList;    // 504 Latin handles; nothing reads them
    std::string playerDefaultName;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    std::string getRandomName(bool isPlayer);
    std::string getPlayerName();
    void setPlayerName();
    std::string createNameField(bool isPlayer) { return getRandomName(isPlayer); }
    void setName(const std::string&) {}

private:
    std::string DefaultNameEntry() const;
};

}  // namespace hs
