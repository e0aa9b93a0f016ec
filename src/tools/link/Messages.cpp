/*
 * Builds the JSON requests to the file server. Each builder makes a record whose `MessageData`
 * base looks up the device's address, then `ToJson` turns the record into text. Without an address
 * the constructor throws, so no request of any kind is made.
 */
#include "tools/link/Messages.h"

#include "engine/core/Error.h"
#include "tools/link/IpAddressGetter.h"

namespace Kovra::Debug::TcpServer {

MessageData::MessageData(std::string messageType) : MessageType(std::move(messageType)) {
    const std::optional<std::string> address = IpAddress::IpAddressGetter::GetIpv4Address();
    // The error names the member, as the parameter has been moved from.
    if (!address)
        throw Error("Can't make a {} request: this device has no IPv4 address", MessageType);
    Client = *address;
}

void MessageData::Describe(Fields& fields) {
    fields("Client", Client);
    fields("MessageType", MessageType);
    fields("OutPutTarget", OutPutTarget);
}

void GetFileListMessageData::Describe(Fields& fields) {
    // The shared fields come first, then the record's own.
    MessageData::Describe(fields);
    fields("TargetDirectory", TargetDirectory);
}

void FileMessageData::Describe(Fields& fields) {
    MessageData::Describe(fields);
    fields("FileName", FileName);
}

std::string MessageBuilder::CreateFileListMessage(const std::string& parentDirectory) {
    return ToJson(GetFileListMessageData{MessageData("GetFileList"), parentDirectory});
}

std::string MessageBuilder::CreateExistFileMessage(const std::string& fileName) {
    return ToJson(ExistFileMessageData{MessageData("ExistFile"), fileName});
}

std::string MessageBuilder::CreateReadFileMessage(const std::string& fileName) {
    return ToJson(ReadFileMessageData{MessageData("ReadFile"), fileName});
}

std::string MessageBuilder::CreateOutPutStringMessage(const std::string& str, MessageTarget target,
                                                      const std::string& fileName) {
    return CreateOutputMessage(str, target, fileName);
}

FileMessageData MessageBuilder::CreateOutputHead(MessageTarget target,
                                                 const std::string& fileName) {
    // The name is kept just for a file: `Console` with `a.txt` gives an empty `FileName`, which is
    // still described.
    FileMessageData head{MessageData("OutPut"), target == MessageTarget::File ? fileName : ""};
    // Other requests leave this field empty.
    head.OutPutTarget = EnumName(target);
    return head;
}

}  // namespace Kovra::Debug::TcpServer
