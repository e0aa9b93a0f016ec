#pragma once

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "tools/files/Blanks.h"

/// The requests to the file server, and the replies that are records.
namespace Kovra::Debug::TcpServer {

/// Where the server puts what it is sent.
enum class MessageTarget { Console, File };

/// What every request begins with.
struct MessageData {
    std::string Client;
    std::string MessageType;
    std::string OutPutTarget;

    /// Signs the request with the device's address. Throws when it has none.
    explicit MessageData(std::string messageType);

    void Describe(Fields& fields);
};

struct GetFileListMessageData : MessageData {
    std::string TargetDirectory;

    void Describe(Fields& fields);
};

/// A request about one file.
struct FileMessageData : MessageData {
    std::string FileName;

    void Describe(Fields& fields);
};

using ExistFileMessageData = FileMessageData;
using ReadFileMessageData = FileMessageData;

/// Hands over a text or a record. It has no reply.
template <class T>
struct OutPutMessageData : FileMessageData {
    T Data;

    void Describe(Fields& fields) {
        FileMessageData::Describe(fields);
        fields("Data", Data);
    }
};

/// Builds the JSON text of each request, for those who send them.
struct MessageBuilder {
    static std::string CreateFileListMessage(const std::string& parentDirectory);
    static std::string CreateExistFileMessage(const std::string& fileName);
    static std::string CreateReadFileMessage(const std::string& fileName);
    static std::string CreateOutPutStringMessage(const std::string& str, MessageTarget target,
                                                 const std::string& fileName);

    template <Record T>
    static std::string CreateOutPutObjectMessage(const T& obj, MessageTarget target,
                                                 const std::string& fileName) {
        return CreateOutputMessage(obj, target, fileName);
    }

    template <class T>
    static std::string CreateOutputMessage(const T& data, MessageTarget target,
                                           const std::string& fileName) {
        return ToJson(OutPutMessageData<T>{CreateOutputHead(target, fileName), data});
    }

private:
    static FileMessageData CreateOutputHead(MessageTarget target, const std::string& fileName);
};

}  // namespace Kovra::Debug::TcpServer

namespace Kovra::Debug::StageEditor {

/// The files of a folder, as paths from that folder.
struct FileListData {
    std::vector<std::string> FileList = {""};

    void Describe(Fields& fields) { fields("FileList", FileList); }
};

struct ExistFileData {
    bool Exist = false;

    void Describe(Fields& fields) { fields("Exist", Exist); }
};

/// The text of an answer of the file server, or of a file, as the record that it must be. One
/// that names none of its fields, such as `{}` or `[]`, says nothing, and is refused as text that
/// is no such record is: read with the fields' defaults, it would pass for "there is no such
/// file", for an empty folder, an empty table or a twin of defaults, and an answer to another
/// request, such as `{"Exist":true}`, for any of them.
template <Record T>
T ReadAnswer(std::string_view text) {
    T answer{};
    if (ReadRecordText(text, ValueOf(answer)) == 0) throw Error("it names none of its fields");
    return answer;
}

/// Whether the text is `{}`, with blanks or none.
inline bool IsEmptyRecord(std::string_view text) {
    text = WithoutBlanksAround(text);
    return text.starts_with('{') && text.ends_with('}') &&
           WithoutBlanksAround(text.substr(1, text.size() - 2)).empty();
}

/// The text of a stage file or its twin as its record. A record of no fields at all is one of
/// defaults, as such files have always been read; one whose fields are all of another kind, or
/// that is no record, may be the server's answer to another request, and is refused as
/// `ReadAnswer` refuses it.
template <Record T>
T ReadFileRecord(std::string_view text) {
    return IsEmptyRecord(text) ? FromJson<T>(text) : ReadAnswer<T>(text);
}

}  // namespace Kovra::Debug::StageEditor
