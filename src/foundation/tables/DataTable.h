#pragma once

#include <string>
#include <vector>

#include "engine/core/Counted.h"
#include "engine/core/Error.h"
#include "engine/core/Fields.h"

namespace Kovra {

/// One row of a data table.
template <class Param, class Id = std::string>
struct DataItem {
    Id ID{};
    Param Params{};

    void Describe(Fields& fields) {
        fields("ID", ID);
        fields("Params", Params);
    }
};

/// A designer's table as its file holds it: rows in file order. A lookup gives
/// the first row with an equal ID, or null.
template <class Item>
struct DataTable {
    using Id = decltype(Item::ID);
    using Param = decltype(Item::Params);

    std::vector<Item> Items;

    const Item* GetItem(const Id& id) const {
        for (const Item& item : Items) {
            if (item.ID == id) return &item;
        }
        return nullptr;
    }

    const Param* GetParam(const Id& id) const {
        const Item* item = GetItem(id);
        return item ? &item->Params : nullptr;
    }

    const Param* GetStatus(const Id& id) const { return GetParam(id); }

    /// For tables whose rows are levels: by position, not by ID.
    const Param& GetParamAt(int position) const {
        if (position < 0 || position >= std::ssize(Items)) {
            throw Error("A table of {} has no row for level {}",
                        Counted(Items.size(), "row", "rows"), position);
        }
        return Items[position].Params;
    }

    /// Changes every row with that ID, in memory only, and adds none.
    void SetStatus(const Id& id, const Param& param) {
        for (Item& item : Items) {
            if (item.ID == id) item.Params = param;
        }
    }

    std::vector<Id> GetIDs() const {
        std::vector<Id> ids;
        for (const Item& item : Items) ids.push_back(item.ID);
        return ids;
    }

    void Describe(Fields& fields) { fields("Items", Items); }
};

/// The base of a table's manager, which loads the table once and keeps it.
template <class Table>
class DataTableManager {
public:
    const typename Table::Param* GetParam(const typename Table::Id& id) const {
        return _table.GetParam(id);
    }

    void SetParam(const typename Table::Id& id, const typename Table::Param& param) {
        _table.SetStatus(id, param);
    }

    std::vector<typename Table::Id> GetIDs() const { return _table.GetIDs(); }
    const auto& GetItems() const { return _table.Items; }

protected:
    explicit DataTableManager(Table table) : _table(std::move(table)) {}

    Table _table;
};

}  // namespace Kovra
