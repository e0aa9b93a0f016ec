/*
 * Chooses how a source is packed from its folder and extension, and holds the recipes for Lua,
 * JSON, shaders and fonts. PackSource takes the first matching row of a table and hands it the
 * job. Scripts and data end in WriteEncrypted, while declarations, other JSON and shaders are
 * written in plain form.
 */
#include "packer/Recipes.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "foundation/storage/AesCrypter.h"
#include "packer/Job.h"
#include "packer/LuaEvaluator.h"
#include "packer/SoundRecipes.h"
#include "packer/SourceTree.h"
#include "packer/SpriteRecipes.h"

namespace Kovra::Packing {

namespace {

// The parse is told not to throw, and a discarded result contains no keys, so a malformed
// settings.json ends in the same error as one without the key.
void WriteEncrypted(Job& job, std::string_view text) {
    const auto settings = nlohmann::json::parse(job.Read("settings.json"), nullptr, false);
    const auto setting = [&](const char* key) {
        if (!settings.contains(key) || !settings[key].is_string()) {
            throw Error("settings.json gives no {} to encrypt with", key);
        }
        return settings[key].get<std::string>();
    };
    const AesCrypter crypter(setting("KeyCode"), setting("SaltCode"));
    job.Write(WithExtension(job.Name(), ".bytes"), crypter.CryptProcess(text, false));
}

// Parsing serves only as a check: the text is returned as it was written, with its own spacing and
// key order.
std::string ReadValidJson(Job& job) {
    std::string text = job.Read(job.Name());
    try {
        std::ignore = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library puts its exception's name and number in brackets first; the message is cut
        // to start at "parse error", which goes on to the position.
        const std::string_view message = error.what();
        throw Error("{}", message.substr(message.find("parse error")));
    }
    return text;
}

void PackScript(Job& job) {
    CheckLuaSyntax(job);
    WriteEncrypted(job, job.Read(job.Name()));
}

void PackLuaData(Job& job) {
    const Evaluation result = EvaluateLua(job);
    // A declared result stays readable even under Data/; only plain data is encrypted.
    if (result.IsDeclared) {
        job.Write(WithExtension(job.Name(), ".json"), result.JsonText);
    } else {
        WriteEncrypted(job, result.JsonText);
    }
}

void PackLuaDeclaration(Job& job) {
    const Evaluation result = EvaluateLua(job);
    if (!result.IsDeclared) {
        throw Error(
            "the file must return a Scene, an Object or an Asset; modules go in a Kit folder");
    }
    job.Write(WithExtension(job.Name(), ".json"), result.JsonText);
}

// An empty Folder matches every name, so rows with a folder must come before the general row for
// the same extension. Otherwise "Data/a.lua" would reach PackLuaDeclaration, which rejects plain
// data.
struct Recipe {
    std::string_view Folder;
    std::string_view Extension;
    void (*Pack)(Job&);
};

/// The first that matches is used.
constexpr Recipe Recipes[] = {
    {"Lua/", ".lua", PackScript},
    {"Data/", ".lua", PackLuaData},
    {"Data/", ".json", [](Job& job) { WriteEncrypted(job, ReadValidJson(job)); }},
    {"", ".lua", PackLuaDeclaration},
    {"", ".json", [](Job& job) { job.Write(job.Name(), ReadValidJson(job)); }},
    {"", ".glsl", [](Job& job) { job.Write(job.Name(), job.Read(job.Name())); }},
    {"", ".svg", PackSvg},
    {"", ".abc", PackScore},
    {"", ".sox", PackSoxRecipe},
};

constexpr std::pair<const char*, const char*> Fonts[] = {
    {"Font/Heavy.otf", "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf"},
    {"Font/Bold.otf", "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf"},
};

}  // namespace

void PackSource(Job& job) {
    // "Data/a.svg" matches neither Data/ row and falls through to PackSvg.
    for (const Recipe& recipe : Recipes) {
        if (job.Name().starts_with(recipe.Folder) && job.Name().ends_with(recipe.Extension)) {
            return recipe.Pack(job);
        }
    }
    throw Error("this kind of file cannot be packed; docs/content.md lists those that can");
}

void PackFonts(Job& job) {
    for (const auto& [output, font] : Fonts) {
        if (!exists(job.Use(font))) throw Error("{} is missing; scripts/setup installs it", font);
        job.Write(output, job.Read(font));
    }
}

}  // namespace Kovra::Packing
