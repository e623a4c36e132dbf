#ifndef FRAMEWORK_SINGLETON_P_H
#define FRAMEWORK_SINGLETON_P_H

namespace ZrPrivate {

/**
 * The one object of a framework singleton (the product description, the resource
 * manager, the settings, the single-instance guard): created without a parent by the first instance(),
 * deleted by release(), which clears the pointer so that the next instance() starts afresh.
 *
 * The singleton's own static instance() passes a factory, which may call its private
 * constructor:
 * @code
 * ZrSettings *ZrSettings::instance()
 * {
 *     return Singleton<ZrSettings>::instance([] { return new ZrSettings(nullptr); });
 * }
 * @endcode
 */
template<typename T>
class Singleton
{
public:
    template<typename Factory>
    static T *instance(Factory create)
    {
        if (!m_pInstance)
            m_pInstance = create();
        return m_pInstance;
    }

    static void release()
    {
        delete m_pInstance;
        m_pInstance = nullptr;
    }

private:
    static inline T *m_pInstance = nullptr;
};

} // namespace ZrPrivate

#endif
