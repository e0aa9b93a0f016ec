#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Fields.h"

namespace Kovra {

/// One row of a `TableBase`.
template <class TKey, class TValue>
struct KeyAndValue {
    TKey Key{};
    TValue Value{};

    void Describe(Fields& fields) {
        fields("Key", Key);
        fields("Value", Value);
    }
};

/// A key/value list that a scene fills in. The first lookup turns it into a dictionary, which later
/// changes to the list don't reach.
template <class TKey, class TValue, class TPair = KeyAndValue<TKey, TValue>>
class TableBase {
public:
    using Dictionary = std::map<TKey, TValue>;

    std::vector<TPair> list;

    void Describe(Fields& fields) { fields("list", list); }

    Dictionary& GetTable() {
        if (!_table) _table = ConvertListToDictionary(list);
        return *_table;
    }

    bool HasValue(const TKey& key) { return GetTable().contains(key); }
    /// `TValue{}` for a key that is absent.
    TValue GetValue(const TKey& key) { return HasValue(key) ? _table->at(key) : TValue{}; }
    void SetValue(const TKey& key, TValue value) { GetTable()[key] = std::move(value); }

    void Reset() {
        _table.emplace();
        list.clear();
    }

    /// Writes the dictionary back to the list; before the first lookup that empties it.
    void Apply() { list = _table ? ConvertDictionaryToList(*_table) : std::vector<TPair>(); }

    static Dictionary ConvertListToDictionary(const std::vector<TPair>& rows) {
        Dictionary table;
        for (const TPair& row : rows) {
            if (!table.emplace(row.Key, row.Value).second) {
                throw Error("Row {} of a table repeats an earlier key", table.size() + 1);
            }
        }
        return table;
    }

    static std::vector<TPair> ConvertDictionaryToList(const Dictionary& table) {
        std::vector<TPair> rows;
        for (const auto& [key, value] : table) {
            TPair& row = rows.emplace_back();
            row.Key = key;
            row.Value = value;
        }
        return rows;
    }

private:
    std::optional<Dictionary> _table;
};

}  // namespace Kovra
