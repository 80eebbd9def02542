#include "sms/SmsQueue.h"

#include "sms/SmsSender.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace kovrel::sms {

SmsQueue::SmsQueue(QObject* parent) : QObject(parent)
{
    // Nothing is asked or written once the event loop has ended.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SmsQueue::clear);
}

SmsQueue::~SmsQueue()
{
    clear();
}

void SmsQueue::push(Database& db, const QUrl& address, int timeoutMs, const QString& successText, Done done,
                    std::shared_ptr<SmsBatch> batch)
{
    if (batch && batch->dropped)
        return;
    m_items.append({&db, address, timeoutMs, successText, std::move(done), std::move(batch)});
    if (!m_current)
        next();
}

int SmsQueue::waiting(const SmsBatch& batch) const
{
    int n = 0;
    for (const Item& i : m_items)
        n += i.batch.get() == &batch;
    return n;
}

void SmsQueue::drop(SmsBatch& batch)
{
    batch.dropped = true;
    for (qsizetype i = m_items.size() - 1; i >= (m_current ? 1 : 0); --i)
        if (m_items[i].batch.get() == &batch)
            m_items.removeAt(i);
}

void SmsQueue::clear()
{
    m_current.reset();
    m_items.clear();
    m_countDb = nullptr;
}

void SmsQueue::next()
{
    m_current.reset();
    if (m_items.isEmpty())
        return;
    const Item& i = m_items.first();
    m_current = net::transport().start(i.address, i.timeoutMs, [this](const net::HttpReply& r) { answered(r); });
}

void SmsQueue::answered(const net::HttpReply& reply)
{
    Item item = m_items.takeFirst();
    const bool accepted = reply.answered() && isAccepted(reply.status, reply.body, item.successText);
    if (reply.outcome == net::HttpReply::Outcome::TimedOut && item.batch)
        item.batch->timedOut = true;
    if (accepted) {
        m_sent += 1;
        m_countDb = item.db;
        writeCount();
    }
    // The next message goes before the caller hears of this one, whose notice may be a box.
    next();
    if (item.done)
        item.done(accepted ? SmsOutcome::Accepted : SmsOutcome::NotAccepted);
}

void SmsQueue::writeCount()
{
    Database* db = m_countDb;
    if (!db)
        return;
    if (!db->isOpen()) {
        m_countDb = nullptr;
        return;
    }
    // An answer can come while a screen's own transaction waits on a box; the count is not part of it.
    if (db->inTransaction()) {
        QTimer::singleShot(100, this, &SmsQueue::writeCount);
        return;
    }
    m_countDb = nullptr;
    // The copy in MasterMaster is bookkeeping only; a database without it must not stop anything.
    try {
        Transaction t(*db);
        db->execute(QStringLiteral("UPDATE MasterMaster SET CreditsUsed = ?"), {m_sent});
        t.commit();
    } catch (const DbError&) {
    }
}

SmsQueue& smsQueue()
{
    static QPointer<SmsQueue> queue;
    if (!queue)
        queue = new SmsQueue(QCoreApplication::instance());
    return *queue;
}

} // namespace kovrel::sms
