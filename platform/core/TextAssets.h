#pragma once
// Text assets by name ("XPlimits", "primativeCoins"). The app installs a
// source that reads the asset folder; tests may install their own.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hs {

class TextAssets {
public:
    using Source = std::function<std::optional<std::string>(std::string_view name)>;
    static void SetSource(Source source);
    // The asset's text, or nothing when no such asset exists.
    static std::optional<std::string> Load(std::string_view name);

private:
    static Source& CurrentSource();
};

}  // namespace hs
