#pragma once

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/player/PersistentData.h"
#include "data/saves/SerialData1.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

// A collection keeps each item in a file of its own, and an index record (`files`, stored as `tableFile`) from item key
// to file name. An item's file is written before the index names it and deleted after the index drops it, and `files`
// changes only once the index is stored, so a failure at any point leaves the other items whole.
namespace dusk::RecordIndex {

template <class Key>
using FileNames = std::map<Key, std::string>;

template <class Key>
FileNames<Key> Load(const std::string& tableFile) {
    SerialData1& service = *PersistentData::serialData;
    FileNames<Key> files = service.DecFile<FileNames<Key>>(tableFile).value_or(FileNames<Key>());
    std::erase_if(files, [](const auto& entry) { return !SerialData1::IsFileName(entry.second); });
    return files;
}

// Stores the record under a newly drawn name, in place of any that the key had.
template <class Key, class Record>
void Replace(const std::string& tableFile, FileNames<Key>& files, const Key& key, const Record& record) {
    SerialData1& service = *PersistentData::serialData;
    FileNames<Key> changed = files;
    const std::string oldName = std::exchange(changed[key], service.GetRandomFilename(SerialData1::kFileNameLength));
    service.EncFile(changed[key], record);
    service.EncFile(tableFile, changed);
    files = std::move(changed);
    if (!oldName.empty()) service.Delete(oldName);
}

template <class Key, class Record>
void Save(const std::string& tableFile, FileNames<Key>& files, const Key& key, const Record& record) {
    if (!files.contains(key)) return Replace(tableFile, files, key, record);
    PersistentData::serialData->EncFile(files.at(key), record);
}

template <class Key>
void Delete(const std::string& tableFile, FileNames<Key>& files, const Key& key) {
    if (!files.contains(key)) return;

    SerialData1& service = *PersistentData::serialData;
    FileNames<Key> changed = files;
    const std::string name = changed.extract(key).mapped();
    if (changed.empty()) {
        service.Delete(tableFile);
    } else {
        service.EncFile(tableFile, changed);
    }
    files = std::move(changed);
    service.Delete(name);
}

// Removes an item of an inventory with its file. A failure is logged under the inventory's name and thrown again.
template <class Inventory>
void DeleteItem(const char* name, Inventory& inventory, int idx) {
    try {
        if (!inventory.list.contains(idx)) throw std::out_of_range("There is no such item");
        Delete(inventory.tableFile, inventory.Files, idx);
        inventory.list.erase(idx);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("{} - Delete({}) : {}", name, idx, error.what()));
        throw;
    }
}

// The enciphered dictionary from file name to `toRecord(item)`, for the cloud backup.
template <class Key, class Items, class ToRecord>
std::string EncItems(const FileNames<Key>& files, const Items& items, ToRecord toRecord) {
    std::map<std::string, decltype(toRecord(*items.begin()->second))> records;
    for (const auto& [key, item] : items) {
        if (files.contains(key)) records[files.at(key)] = toRecord(*item);
    }
    return PersistentData::serialData->EncString(records);
}

// One above the highest key. Entries that were skipped on loading count too: their files may yet be recovered, and
// other records may still refer to their keys.
template <class Items>
int NextKey(const FileNames<int>& files, const Items& items) {
    int highest = 0;
    if (!files.empty()) highest = std::max(highest, files.rbegin()->first);
    if (!items.empty()) highest = std::max(highest, items.rbegin()->first);
    return SaturatingAdd(highest, 1);
}

}  // namespace dusk::RecordIndex
