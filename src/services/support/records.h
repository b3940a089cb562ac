#pragma once

#include "core/records/envelope.h"

namespace services {

struct Contect_Us_Details {
    QString Email = {};
    QString Mobile = {};
    QString Facebook = {};
    QString Instagram = {};
    QString Twitter = {};
    QString Youtube = {};
    QString EmailStatus = {};
    QString MobileStatus = {};
};
BOOST_DESCRIBE_STRUCT(Contect_Us_Details, (),
                      (Email, Mobile, Facebook, Instagram, Twitter, Youtube, EmailStatus, MobileStatus))
using Contect_Us_DetailsResponce = core::Envelope<Contect_Us_Details>;

struct TicketData {
    int ticket_id = 0;
    QString attachment = {};
    QString title = {};
    int department_id = 0;
    QString department_name = {};
    QString description = {};
    QString status = {};
    QString ticket_date = {};
};
BOOST_DESCRIBE_STRUCT(TicketData, (),
                      (ticket_id, attachment, title, department_id, department_name, description, status, ticket_date))
using AllGeneratedTicketResponse = core::Envelope<std::vector<TicketData>>;

struct TicketMessageData {
    int message_id = 0;
    QString attachment = {};
    QString name = {};
    QString image = {};
    QString message = {};
    QString ticket_date = {};
};
BOOST_DESCRIBE_STRUCT(TicketMessageData, (), (message_id, attachment, name, image, message, ticket_date))
using TicketMessageList = core::Envelope<std::vector<TicketMessageData>>;
using TicketSentResponse = core::Envelope<TicketMessageData>;

struct MessageSentRequest {
    int ticket_id = 0;
    QString message = {};
};
BOOST_DESCRIBE_STRUCT(MessageSentRequest, (), (ticket_id, message))

struct DepartmentListData {
    QString department_name = {};
    int department_value = 0;
};
BOOST_DESCRIBE_STRUCT(DepartmentListData, (), (department_name, department_value))
using DepartmentListResponse = core::Envelope<std::vector<DepartmentListData>>;

} // namespace services
